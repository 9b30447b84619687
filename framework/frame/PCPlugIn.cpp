/*
 * Construction resets the module-wide life-cycle values, IsDeinitialised reads them, and the
 * start-up hooks are empty.
 */
#include "framework/frame/PCPlugIn.h"

#include "framework/frame/PlugInState.h"

PCPlugIn::PCPlugIn() {
    PlugInState = kPlugInConstructed;
    DeinitReason = kDeinitNotRequested;
    DebugWarningsOn = 0;
    PlugInSingleton = this;
}

bool16 PCPlugIn::IsDeinitialised() const {
    // States 0 to 3 answer false; only state 4 answers true.
    return PlugInState >= kPlugInDeinitialised ? kTrue : kFalse;
}

void PCPlugIn::OnFrameworkStartup() {}

void PCPlugIn::OnStartup() {}
