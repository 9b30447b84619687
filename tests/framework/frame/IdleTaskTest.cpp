/*
 * Drives the idle task of the program's start-up service and the ClosePlugInPanels step it uses.
 * In any state other than kPlugInDeinitRequested, Run returns 30000 and changes nothing. In
 * kPlugInDeinitRequested with flags 0 or kIdleStepInBackground, Run closes the registered panels,
 * marks the plug-in deinitialised, uninstalls itself and returns 0. Any other flags make Run
 * return kIdleTaskNotNow. LifeCycleFixture supplies the service classes and both panels. Missing
 * host interfaces turn into bug alerts, identified by unit tag and source line.
 */
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PanelRegistry.h"
#include "framework/frame/PlugInState.h"
#include "runtime/HostClasses.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/IIdleTaskMgr.h"
#include "sdk/widgets/IPanelMgr.h"
#include "tests/framework/frame/LifeCycleFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The program's service with its idle task installed, both panels shown.
class IdleTaskTest : public LifeCycleFixture {
protected:
    // The task is installed with no delay and both panels are shown, so each test starts from an
    // open, running setup.
    void SetUp() override {
        LifeCycleFixture::SetUp();
        mService = NewService(kProgramServiceBoss);
        mTask = TaskOf(mService.get());
        ASSERT_TRUE(mTask);
        mTask->Install(0);
        Panels().Show(kNotesPanel);
        Panels().Show(kOtherPanel);
    }
    // Releases the task before the service it came from, then the host.
    void TearDown() override {
        mTask.reset();
        mService.reset();
        LifeCycleFixture::TearDown();
    }

    host::PanelList& Panels() { return TheHost().UI().Panels(); }

    InterfacePtr<IStartupShutdownService> mService;
    InterfacePtr<IIdleTask> mTask;
};

// Four states times two flag values gives eight runs. Each returns 30000 and leaves both the state
// and the installation as they were.
TEST_F(IdleTaskTest, RunsAgainEveryThirtySecondsInEveryStateButARequestedDeinitialisation) {
    for (uint32 state : {kPlugInConstructed, kPlugInStarting, kPlugInRunning, kPlugInDeinitialised}) {
        for (uint32 flags : {0u, kIdleStepInBackground}) {
            SCOPED_TRACE(testing::Message() << "state " << state << " flags " << flags);
            PlugInState = state;
            EXPECT_EQ(mTask->Run(flags), 30000u);
            EXPECT_EQ(PlugInState, state);
            EXPECT_TRUE(IsInstalled(mTask));
        }
    }
    EXPECT_THAT(Panels().CloseRequests(), IsEmpty());
}

TEST_F(IdleTaskTest, AnyOtherFlagIsNoTimeForTheDeinitialisation) {
    PlugInState = kPlugInDeinitRequested;
    // 0x41, 0x80 and 0x01 are neither 0 nor kIdleStepInBackground, so the deinitialisation waits.
    for (uint32 flags : {0x41u, 0x80u, 0x01u}) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(mTask->Run(flags), kIdleTaskNotNow);
    }
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_TRUE(IsInstalled(mTask));
    EXPECT_THAT(Panels().CloseRequests(), IsEmpty());
}

// The close requests come in a fixed order, notes panel first, and both panels end up closed.
TEST_F(IdleTaskTest, ARequestedDeinitialisationClosesEveryPanelThenCompletesAndUninstalls) {
    const UID notes = Panels().GetUID(kNotesPanel);
    const UID other = Panels().GetUID(kOtherPanel);
    PlugInState = kPlugInDeinitRequested;

    EXPECT_EQ(mTask->Run(kIdleStepInBackground), 0u);

    EXPECT_THAT(Panels().CloseRequests(), ElementsAre(notes, other));
    EXPECT_FALSE(Panels().IsOpen(kNotesPanel));
    EXPECT_FALSE(Panels().IsOpen(kOtherPanel));
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_TRUE(ThePlugIn.IsDeinitialised());
    EXPECT_FALSE(IsInstalled(mTask));
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// A panel taken out of the database has no UID to close it by. It stays open, the other panel
// still closes, and no alert appears.
TEST_F(IdleTaskTest, APanelWithoutUIDStaysAndTheOthersStillClose) {
    Panels().TakeOutOfDataBase(kNotesPanel);
    const UID other = Panels().GetUID(kOtherPanel);
    PlugInState = kPlugInDeinitRequested;
    // Its debug warning cannot show: from state 3 on the plug-in shows none.
    DebugWarningsOn = 1;

    EXPECT_EQ(mTask->Run(0), 0u);

    EXPECT_THAT(Panels().CloseRequests(), ElementsAre(other));
    EXPECT_TRUE(Panels().IsOpen(kNotesPanel));
    EXPECT_FALSE(Panels().IsOpen(kOtherPanel));
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// Without the application's panel manager, no close request is made, yet the state still moves on
// and the task uninstalls itself.
TEST_F(IdleTaskTest, PanelsThatCannotBeClosedDoNotStopTheDeinitialisation) {
    TheHost().Objects().RemoveInterface(host::kApplicationBoss, IPanelMgr::kDefaultIID);
    TheHost().StartSession();
    PlugInState = kPlugInDeinitRequested;

    EXPECT_EQ(mTask->Run(0), 0u);

    EXPECT_THAT(Panels().CloseRequests(), IsEmpty());
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_FALSE(IsInstalled(mTask));
}

// Install(0) at host time 0 is due at 0. After RunIdle(1000), Install(500) is due at 1000 + 500 =
// 1500.
TEST_F(IdleTaskTest, IsNamedAndInstalledThroughTheSessionsIdleTaskManager) {
    EXPECT_STREQ(mTask->GetTaskName(), "kxfIdleTask");
    EXPECT_EQ(TheHost().InstalledIdleTasks().DueTime(mTask.get()), 0u);
    TheHost().RunIdle(1000);
    mTask->Install(500);
    EXPECT_EQ(TheHost().InstalledIdleTasks().DueTime(mTask.get()), 1500u);
    mTask->Uninstall();
    EXPECT_FALSE(IsInstalled(mTask));
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(IdleTaskTest, WithoutTheIdleTaskManagerInstallingAndUninstallingAreBugs) {
    mTask->Uninstall();
    TheHost().Objects().RemoveInterface(host::kSessionBoss, IIdleTaskMgr::kDefaultIID);
    TheHost().StartSession();

    mTask->Install(0);
    mTask->Uninstall();

    EXPECT_FALSE(IsInstalled(mTask));
    EXPECT_THAT(AlertTexts(),
                ElementsAre(BugCode(MakeFileTag("*IDL"), 58), BugCode(MakeFileTag("*IDL"), 76)));
}

// ClosePlugInPanels as the idle task calls it: inside a guard, its failure caught.
class ClosePlugInPanelsTest : public LifeCycleFixture {
protected:
    // Calls ClosePlugInPanels under an SCFailGuard, as the idle task does, and swallows what it
    // throws so that the loop can continue.
    static void CloseInGuard() {
        SCFailGuard guard;
        try {
            ClosePlugInPanels();
        } catch (...) {
        }
    }
};

TEST_F(ClosePlugInPanelsTest, AMissingApplicationOrPanelManagerIsABug) {
    // Each case takes one more interface away.
    const struct {
        const char* what;
        ClassID boss;
        PMIID iid;
        SourceLine line;
    } cases[] = {
        {"panel manager", host::kApplicationBoss, IPanelMgr::kDefaultIID, 59},
        {"application", host::kApplicationBoss, IApplication::kDefaultIID, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Alerts are cleared for each case, so each one shows exactly its own single bug.
        host::AlertRecorder::Clear();
        TheHost().Objects().RemoveInterface(c.boss, c.iid);
        TheHost().StartSession();
        CloseInGuard();
        EXPECT_THAT(AlertTexts(), ElementsAre(BugCode(MakeFileTag("*PLT"), c.line)));
    }
    // Neither case gets as far as asking any panel to close.
    EXPECT_THAT(TheHost().UI().Panels().CloseRequests(), IsEmpty());
}

} // namespace
