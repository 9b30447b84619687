#pragma once

#include "sdk/plugin/WBaseResourceAccess.h"

// Where the host finds the plug-in's resources: the module's own file, recorded when the module is
// attached. Made at its first use, so that it exists whichever of the module's initialisers and its
// attach hook runs first.
WBaseResourceAccess::ResourceFileInfo& ResourceFileInfo();
