#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/base/PMTypes.h"

class PCPlugIn;

// The plug-in's identity and its life cycle.

// The plug-in's own life cycle. Every user-facing operation of the module consults it; from state 3 on
// the module goes quiet.
enum PlugInStateValue : uint32 {
    kPlugInConstructed = 0,
    kPlugInStarting = 1,
    kPlugInRunning = 2,
    kPlugInDeinitRequested = 3,
    kPlugInDeinitialised = 4,
};

enum DeinitReasonValue : uint32 {
    kDeinitNotRequested = 0,
    kDeinitAfterBugQuit = 1,
    kDeinitStartupHookFailed = 3,
};

// Plain module-wide values; the host calls the module on one thread only. Tests put them back with
// ResetModuleState in tests/support.
extern uint32 PlugInState;
extern uint32 DeinitReason;
extern uint8 DebugWarningsOn;
extern PCPlugIn* PlugInSingleton;

// Asks for de-initialisation: state 3 with the reason and a line in the host's error log, unless the
// plug-in is already de-initialised. A second request in state 3 overwrites the reason and logs again.
void DeinitPlugIn(uint32 iReason);

// This plug-in's ID: every own ID of the module is an offset from it, and its resources, failure data and
// file are found under it.
inline constexpr PluginID kOwnPlugInID{0x81C20};
