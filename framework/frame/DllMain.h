#pragma once

#include "sdk/plugin/WBaseResourceAccess.h"
#include "win/WinTypes.h"

// The module's own file: recorded when the module is attached, answered to the host as the plug-in's
// resource file.

// Run when the module is attached to the process (and, on Windows, at every other loader event): at
// attach it records the module's own file in ResourceFileInfo. Always answers TRUE.
BOOL DllMain(HINSTANCE iModule, DWORD iReason, LPVOID iReserved);

// Where the host finds the plug-in's resources: the module's own file, recorded when the module is
// attached. Made at its first use, so that it exists whichever of the module's initialisers and its
// attach hook runs first.
WBaseResourceAccess::ResourceFileInfo& ResourceFileInfo();

// The module's access to its resource-file record; the host's base answers the file.
class WResourceAccess : public WBaseResourceAccess {
public:
    using WBaseResourceAccess::WBaseResourceAccess;
    ~WResourceAccess() override;
};
