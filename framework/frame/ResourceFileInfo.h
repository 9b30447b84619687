#pragma once

#include "sdk/plugin/WBaseResourceAccess.h"

// Where the host finds the plug-in's resources: the module's own file, recorded when the module is
// attached. Constant-initialised, so that it exists before any initialiser of the module runs.
extern constinit WBaseResourceAccess::ResourceFileInfo ResourceFileInfo;
