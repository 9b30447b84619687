#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/files/IDFile.h"

namespace host {

// The module file of each plug-in, as the plug-in list (session interface 270) answers it while the
// plug-in is loaded. Whoever loads a plug-in records its file; tests record files of their own.
namespace PlugInFiles {

void Record(PluginID plugin, const IDFile& file);
// The file recorded for the plug-in, or null.
const IDFile* Find(PluginID plugin);

} // namespace PlugInFiles

} // namespace host
