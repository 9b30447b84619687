#pragma once

#include "win/WinTypes.h"

// Run when the module is attached to the process (and, on Windows, at every other loader event): at
// attach it records the module's own file in ResourceFileInfo. Always answers TRUE.
BOOL DllMain(HINSTANCE iModule, DWORD iReason, LPVOID iReserved);
