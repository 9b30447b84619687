// The bare numbers that go with '*IDL' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PCIdleTask.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PanelRegistry.h"
#include "framework/frame/PlugInState.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IIdleTaskMgr.h"
#include "sdk/session/ISession.h"

namespace {

constexpr FileTag kIdleTaskTag = MakeFileTag("*IDL");

// The session's idle-task manager; a missing one is a programming error reported at the line given.
InterfacePtr<IIdleTaskMgr> QueryIdleTaskMgr(SourceLine iMissingLine) {
    InterfacePtr<IIdleTaskMgr> manager(GetExecutionContextSession());
    if (!manager)
        FailBug(kIdleTaskTag, iMissingLine);
    return manager;
}

} // namespace

uint32 PCIdleTask::Run(uint32 iFlags) {
    if (iFlags & ~kIdleStepInBackground)
        return kIdleTaskNotNow;
    uint32 nextRun = kIdleTaskInterval;
    GuardedEntryShowingFailure(kIdleTaskTag, 197, [&] {
        if (PlugInState != kPlugInDeinitRequested)
            return;
        // Closing the panels may fail; the de-initialisation completes all the same.
        try {
            ClosePlugInPanels();
        } catch (...) {
            DebugWarning(kIdleTaskTag, 114);
        }
        PlugInState = kPlugInDeinitialised;
        Uninstall();
        nextRun = 0;
    });
    return nextRun;
}

void PCIdleTask::Install(uint32 iFirstDelay) {
    GuardedEntry(kIdleTaskTag, 62, [&] { QueryIdleTaskMgr(58)->AddTask(this, iFirstDelay); });
}

void PCIdleTask::Uninstall() {
    GuardedEntry(kIdleTaskTag, 80, [&] { QueryIdleTaskMgr(76)->RemoveTask(this); });
}

const char* PCIdleTask::GetTaskName() const {
    return "kxfIdleTask";
}
