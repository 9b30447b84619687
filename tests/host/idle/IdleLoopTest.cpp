/*
 * Drives the host's idle loop step by step through RunIdle. RunIdle takes the time to advance and
 * optional flags, and returns an IdleStep listing each run task with its name, its answer and
 * whether it is still installed. The tests fix when a task is due and how its answer schedules the
 * next run. They also cover tasks that uninstall themselves or others during a step, lazy
 * notifications coming before tasks, and installed tasks outliving a session restart.
 */
#include "runtime/HostClasses.h"
#include "runtime/idle/HostClock.h"
#include "sdk/observer/ISubject.h"
#include "tests/host/idle/IdleFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using IdleLoopTest = IdleFixture;

// Turns each run into "name answer", for example "scripted 1000", so a step's runs compare as
// strings.
std::vector<std::string> RunNames(const host::IdleStep& iStep) {
    std::vector<std::string> names;
    for (const host::IdleTaskRun& each : iStep.runs)
        names.push_back(each.name + " " + std::to_string(each.answer));
    return names;
}

TEST_F(IdleLoopTest, ATaskRunsWhenItsDelayHasPassedAndThenAsItsAnswerAsks) {
    auto task = NewTask();
    task->Install(100);

    // Installed with a delay of 100, the task is not yet due after 99.
    EXPECT_THAT(RunNames(TheHost().RunIdle(99)), IsEmpty());
    // One more unit reaches 100, so the step's time is 100 and the task runs.
    const host::IdleStep due = TheHost().RunIdle(1);
    EXPECT_EQ(due.time, 100u);
    EXPECT_THAT(RunNames(due), ElementsAre("scripted 1000"));
    // Its answer of 1000 makes the next run due at 1100: 999 more reaches 1099 and runs nothing,
    // and the next unit runs it.
    EXPECT_THAT(RunNames(TheHost().RunIdle(999)), IsEmpty());
    EXPECT_THAT(RunNames(TheHost().RunIdle(1)), ElementsAre("scripted 1000"));
    EXPECT_EQ(TheHost().Clock().Now(), 1100u);
    task->Uninstall();
}

TEST_F(IdleLoopTest, NotNowAsksAgainAtTheNextStepAndTheFlagsReachTheTask) {
    auto task = NewTask();
    task->mAnswer = kIdleTaskNotNow;
    task->Install(0);

    // With kIdleTaskNotNow the task is asked again at the next step although no time passed, and
    // each step's flags reach Run unchanged.
    TheHost().RunIdle(0, 0x80);
    TheHost().RunIdle(0, kIdleStepInBackground);

    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("T run 0x80", "T run 0x40"));
    task->Uninstall();
}

TEST_F(IdleLoopTest, ATaskThatUninstallsItselfIsDroppedAndLetGo) {
    const int bossesBefore = host::ObjectModel::LiveBossCount();
    {
        auto task = NewTask();
        task->mOnRun = [self = task.get()] { self->Uninstall(); };
        task->Install(0);
        // Installing again adds no second entry, so once this scope ends the task lives on only
        // through its one installed entry.
        task->Install(0); // one hold, however often it is installed
    }
    EXPECT_EQ(Tasks().Count(), 1u);

    const host::IdleStep step = TheHost().RunIdle(0);

    ASSERT_EQ(step.runs.size(), 1u);
    // The step records that the task was gone after its run; dropping its entry lets the boss go,
    // so the live count is back where it started.
    EXPECT_FALSE(step.runs[0].stillInstalled);
    EXPECT_EQ(Tasks().Count(), 0u);
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bossesBefore);
    EXPECT_THAT(RunNames(TheHost().RunIdle(5000)), IsEmpty());
}

TEST_F(IdleLoopTest, ATaskRemovedBeforeItsTurnDoesNotRunAndOneInstalledDuringTheStepWaitsForTheNext) {
    auto first = NewTask();
    auto second = NewTask();
    auto third = NewTask();
    first->mName = "first";
    second->mName = "second";
    third->mName = "third";
    first->mOnRun = [&] {
        second->Uninstall();
        // Uninstalling second removes it before its turn in this step, and third, installed during
        // the step, has to wait for the next one.
        third->Install(0);
    };
    first->Install(0);
    second->Install(0);

    EXPECT_THAT(RunNames(TheHost().RunIdle(0)), ElementsAre("first 1000"));
    first->mOnRun = nullptr;
    // At 1000, first's answer makes it due again, and third, installed with no delay, runs after
    // it.
    EXPECT_THAT(RunNames(TheHost().RunIdle(1000)), ElementsAre("first 1000", "third 1000"));
    first->Uninstall();
    third->Uninstall();
}

TEST_F(IdleLoopTest, LazyNotificationsAreDeliveredBeforeTheTasksRun) {
    const InterfacePtr<ISubject> workspace(TheHost().GetHostBoss(host::kWorkspaceBoss));
    auto observer = NewRecordingObserver("O");
    workspace->AttachObserver(observer.get(), ProtocolID{7}, IObserver::kDefaultIID, AttachmentKind::kLazy);
    auto task = NewTask();
    task->Install(0);
    workspace->Change(ChangeID{8}, ProtocolID{7});

    TheHost().RunIdle(0);

    // The lazy notification for change 8 is delivered at the start of the step, before the task
    // runs with no flags.
    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("O lazy 0x8", "T run 0x0"));
    workspace->DetachObserver(observer.get(), ProtocolID{7}, IObserver::kDefaultIID, AttachmentKind::kLazy);
    task->Uninstall();
}

TEST_F(IdleLoopTest, InstalledTasksOutliveASessionRestart) {
    auto task = NewTask();
    task->Install(0);
    // Starting a new session leaves the host's installed tasks in place.
    TheHost().StartSession();
    EXPECT_THAT(RunNames(TheHost().RunIdle(0)), ElementsAre("scripted 1000"));
    task->Uninstall();
    EXPECT_EQ(Tasks().Count(), 0u);
}

TEST_F(IdleLoopTest, TheDateFormatChangeReachesTheApplicationsObservers) {
    const InterfacePtr<ISubject> application(TheHost().GetHostBoss(host::kApplicationBoss));
    auto observer = NewRecordingObserver("A");
    application->AttachObserver(observer.get(), ProtocolID{259}, IObserver::kDefaultIID);

    // The broadcast reaches an observer attached to the application boss on protocol 259 without
    // any idle step being run.
    TheHost().BroadcastDateFormatChange();

    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("A 0x101"));
    application->DetachObserver(observer.get(), ProtocolID{259}, IObserver::kDefaultIID);
}

} // namespace
