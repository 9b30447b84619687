// The bare numbers that go with '*SUS' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PCStartupShutdown.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PCPlugIn.h"
#include "framework/frame/PlugInState.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IIdleTask.h"

namespace {

constexpr FileTag kStartupShutdownTag = MakeFileTag("*SUS");

} // namespace

void PCStartupShutdown::Startup() {
    GuardedEntryShowingFailure(kStartupShutdownTag, 66, [&] { DoStartup(); });
}

void PCStartupShutdown::Shutdown() {
    GuardedEntryShowingFailure(kStartupShutdownTag, 47, [&] { DoShutdown(); });
}

void PCStartupShutdown::DoShutdown() {
    const InterfacePtr<IIdleTask> idleTask(this);
    if (idleTask)
        idleTask->Uninstall();
}

void PCStartupShutdown::DoStartup() {
    StartPlugIn(mStartupFlag != 0);
}

void PCStartupShutdown::StartPlugIn(bool iProgramHook) {
    if (PlugInState == kPlugInDeinitialised)
        return;
    const InterfacePtr<IIdleTask> idleTask(this);
    if (!idleTask)
        FailBug(kStartupShutdownTag, 105);
    idleTask->Install(0);
    SCThrowGlobalError();
    if (PlugInState == kPlugInDeinitRequested)
        return;
    PlugInState = kPlugInStarting;
    if (!PlugInSingleton)
        FailBug(kStartupShutdownTag, 114);
    try {
        if (iProgramHook)
            PlugInSingleton->OnStartup();
        else
            PlugInSingleton->OnFrameworkStartup();
        SCThrowGlobalError();
    } catch (...) {
        DeinitPlugIn(kDeinitStartupHookFailed);
        throw;
    }
    // A hook that returned may still have asked for de-initialisation (the user quit in a bug alert it
    // raised): that request stands, so that the next idle run completes it.
    if (PlugInState == kPlugInStarting)
        PlugInState = kPlugInRunning;
}
