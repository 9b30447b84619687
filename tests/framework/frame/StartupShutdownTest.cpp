/*
 * Tests the start-up and shut-down services of the plug-in's life cycle. Startup installs the
 * service's idle task, moves PlugInState to running and runs the start-up hook. For the program
 * service, the hook sends a command whose broadcast the workspace observer records, and Startup
 * then attaches the session observer. Shutdown removes the task and that observer. A failure
 * inside the hook requests de-initialisation, which the next idle run of the task completes. A
 * failure before the hook raises a bug alert and leaves de-initialisation unrequested.
 */
#include "framework/failure/BugAlert.h"
#include "framework/frame/PISessionObserver.h"
#include "framework/frame/PlugInState.h"
#include "runtime/HostClasses.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/command/ICommand.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/IIdleTaskMgr.h"
#include "sdk/session/ISession.h"
#include "tests/framework/frame/LifeCycleFixture.h"

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A recording observer on the session workspace for the session-prefs protocol, which the program's
// start-up hook broadcasts on.
class StartupShutdownTest : public LifeCycleFixture {
protected:
    void SetUp() override {
        LifeCycleFixture::SetUp();
        RecordingObserver::sLog.clear();
        mWorkspaceObserver = NewRecordingObserver("W");
        WorkspaceSubject()->AttachObserver(mWorkspaceObserver.get(), ProtocolID{0x81C20},
                                           IObserver::kDefaultIID);
    }
    void TearDown() override {
        // Detaches only if the workspace still answers a subject.
        if (WorkspaceSubject())
            WorkspaceSubject()->DetachObserver(mWorkspaceObserver.get(), ProtocolID{0x81C20},
                                               IObserver::kDefaultIID);
        mWorkspaceObserver.reset();
        LifeCycleFixture::TearDown();
    }

    InterfacePtr<ISubject> WorkspaceSubject() {
        return InterfacePtr<ISubject>(TheHost().GetHostBoss(host::kWorkspaceBoss));
    }
    // True only if the session has the observer and the application's subject holds it for that
    // protocol and IID; a session without the observer reads as not attached.
    bool SessionObserverAttached() {
        const InterfacePtr<IObserver> observer(GetExecutionContextSession(), kSessionObserverIID);
        const InterfacePtr<ISubject> application(TheHost().GetHostBoss(host::kApplicationBoss));
        return observer && application->IsAttached(observer.get(), ProtocolID{259}, kSessionObserverIID);
    }

    InterfacePtr<RecordingObserver> mWorkspaceObserver;
};

TEST_F(StartupShutdownTest, TheProgramsServiceRunsTheHookAttachesTheObserverAndUndoesBothAtShutDown) {
    const auto service = NewService(kProgramServiceBoss);
    const auto task = TaskOf(service.get());

    service->Startup();

    EXPECT_EQ(PlugInState, kPlugInRunning);
    EXPECT_EQ(DeinitReason, kDeinitNotRequested);
    EXPECT_EQ(TheHost().InstalledIdleTasks().DueTime(task.get()), 0u);
    // The command sent along was never processed.
    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("W 0x81C23 by command in state 0"));
    EXPECT_TRUE(SessionObserverAttached());

    service->Shutdown();

    EXPECT_FALSE(SessionObserverAttached());
    // Shutdown removes the idle task even though the plug-in stays running.
    EXPECT_FALSE(IsInstalled(task));
    EXPECT_EQ(PlugInState, kPlugInRunning);
    EXPECT_THAT(AlertTexts(), IsEmpty());
    EXPECT_THAT(host::ErrorLogRecorder::Lines(), IsEmpty());
}

TEST_F(StartupShutdownTest, TheFrameworksServiceStartsWithItsOwnHookAndNoObserver) {
    const auto service = NewService(kFrameworkServiceBoss);
    const auto task = TaskOf(service.get());

    service->Startup();

    EXPECT_EQ(PlugInState, kPlugInRunning);
    EXPECT_TRUE(IsInstalled(task));
    EXPECT_THAT(RecordingObserver::sLog, IsEmpty());
    EXPECT_FALSE(SessionObserverAttached());

    service->Shutdown();
    EXPECT_FALSE(IsInstalled(task));
}

TEST_F(StartupShutdownTest, AHookThatCannotMakeItsCommandDeinitialisesAndTheNextIdleRunCompletesIt) {
    // With ICommand removed from the command boss, the hook cannot create its command.
    TheHost().Objects().RemoveInterface(kSetSessionPrefsCmdBoss, ICommand::kDefaultIID);
    const auto service = NewService(kProgramServiceBoss);

    service->Startup();

    // The hook's failure shows as one bug alert, one log line from the de-initialisation request,
    // and a requested but unfinished de-initialisation.
    EXPECT_THAT(AlertTexts(), ElementsAre(BugCode(MakeFileTag("PLGI"), 73)));
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitStartupHookFailed);
    EXPECT_THAT(host::ErrorLogRecorder::Lines(), SizeIs(1));
    EXPECT_FALSE(SessionObserverAttached());
    EXPECT_FALSE(ThePlugIn.IsDeinitialised());

    // One idle pass runs the task once. The task answers 0, does not stay installed and completes
    // the de-initialisation, which also asks the UI to close two panels.
    const host::IdleStep step = TheHost().RunIdle(0);

    ASSERT_THAT(step.runs, SizeIs(1));
    EXPECT_EQ(step.runs[0].answer, 0u);
    EXPECT_FALSE(step.runs[0].stillInstalled);
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_TRUE(ThePlugIn.IsDeinitialised());
    EXPECT_THAT(TheHost().UI().Panels().CloseRequests(), SizeIs(2));
}

TEST_F(StartupShutdownTest, AHostErrorLeftByTheHookDeinitialisesAlthoughTheHookReturned) {
    // The workspace observer sets a host error code while handling the hook's broadcast, so the
    // hook returns normally but leaves an error behind.
    mWorkspaceObserver->mOnUpdate = [](ChangeID) { ErrorUtils::PMSetGlobalErrorCode(5); };
    const auto service = NewService(kProgramServiceBoss);

    service->Startup();

    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitStartupHookFailed);
    EXPECT_THAT(host::ErrorLogRecorder::Lines(), SizeIs(1));
    EXPECT_FALSE(SessionObserverAttached());
    // The task stays installed, ready to complete the requested de-initialisation.
    EXPECT_TRUE(IsInstalled(TaskOf(service.get())));
}

TEST_F(StartupShutdownTest, QuittingInABugAlertDuringTheHookIsNotUndoneWhenTheHookReturns) {
    // The queued answer is taken as quitting in the alert raised during the hook. That records
    // kDeinitAfterBugQuit, and the hook's return must not replace it with the start-up hook
    // failure.
    mWorkspaceObserver->mOnUpdate = [](ChangeID) {
        host::AlertRecorder::QueueAnswer(2);
        BugAlert(MakeFileTag("TEST"), 1, kBugAlertRecoverable);
    };
    const auto service = NewService(kProgramServiceBoss);

    service->Startup();

    EXPECT_THAT(AlertTexts(), ElementsAre(BugCode(MakeFileTag("TEST"), 1)));
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_FALSE(SessionObserverAttached());
    TheHost().RunIdle(0);
    EXPECT_TRUE(ThePlugIn.IsDeinitialised());
}

TEST_F(StartupShutdownTest, AStartUpAfterARequestedDeinitialisationDoesNotReviveThePlugIn) {
    // Startup must leave both states alone: the hook does not run again and the observer is not
    // attached.
    for (uint32 state : {kPlugInDeinitRequested, kPlugInDeinitialised}) {
        SCOPED_TRACE(state);
        PlugInState = state;
        DeinitReason = kDeinitAfterBugQuit;
        const auto service = NewService(kProgramServiceBoss);
        const auto task = TaskOf(service.get());

        service->Startup();

        EXPECT_EQ(PlugInState, state);
        EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
        EXPECT_THAT(RecordingObserver::sLog, IsEmpty()) << "the hook ran again";
        EXPECT_FALSE(SessionObserverAttached());
        // Only a requested de-initialisation still needs the task to complete it.
        EXPECT_EQ(IsInstalled(task), state == kPlugInDeinitRequested);
        // After one idle pass, both starting states end deinitialised with no task left.
        TheHost().RunIdle(0);
        EXPECT_EQ(PlugInState, kPlugInDeinitialised);
        EXPECT_FALSE(IsInstalled(task));
    }
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(StartupShutdownTest, AFailureBeforeTheHookTravelsOnWithoutDeinitialisation) {
    const struct {
        const char* what;
        ClassID service;
        std::function<void(host::Host&)> prepare;
        std::string alert;
        uint32 state;
    } cases[] = {
        {"no idle task on the service's boss", kTasklessServiceBoss, [](host::Host&) {},
         BugCode(MakeFileTag("*SUS"), 105), kPlugInConstructed},
        {"no plug-in object", kProgramServiceBoss, [](host::Host&) { PlugInSingleton = nullptr; },
         BugCode(MakeFileTag("*SUS"), 114), kPlugInStarting},
        {"no idle-task manager", kProgramServiceBoss,
         [](host::Host& host) {
             // The idle-task manager is taken from the session boss, and the session is started
             // again without it.
             host.Objects().RemoveInterface(host::kSessionBoss, IIdleTaskMgr::kDefaultIID);
             host.StartSession();
         },
         BugCode(MakeFileTag("*IDL"), 58), kPlugInConstructed},
    };
    // Each case keeps what the cases before it took away.
    for (const auto& c : cases) {
        // Each case breaks one prerequisite checked before the hook. The alert names the failing
        // check and the state shows how far Startup got, with no de-initialisation, log line or
        // hook broadcast afterwards.
        SCOPED_TRACE(c.what);
        c.prepare(TheHost());
        const auto service = NewService(c.service);

        service->Startup();

        EXPECT_THAT(AlertTexts(), ElementsAre(c.alert));
        EXPECT_EQ(PlugInState, c.state);
        EXPECT_EQ(DeinitReason, kDeinitNotRequested);
        EXPECT_THAT(host::ErrorLogRecorder::Lines(), IsEmpty());
        EXPECT_THAT(RecordingObserver::sLog, IsEmpty());
        // The alerts and the state are reset, so each case sees only its own alert and starts from
        // kPlugInConstructed.
        host::AlertRecorder::Clear();
        PlugInState = kPlugInConstructed;
    }
}

TEST_F(StartupShutdownTest, ShuttingDownWithoutAnIdleTaskIsNoFailure) {
    // The taskless boss that makes Startup alert lets Shutdown pass without any alert.
    NewService(kTasklessServiceBoss)->Shutdown();
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

} // namespace
