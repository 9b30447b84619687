/*
 * Drives the real module through a host's start, idle runs, a broadcast and stop, and through a
 * start whose hook fails. The fixture defines the recording observer's class before the module
 * loads, and releases the loader before the host. The first test checks the idle task's
 * thirty-second period, the session observer's attachment, its forwarding of a date format change
 * and that stopping undoes both. The second removes the command the start-up hook makes, then
 * checks that one alert and one log line appear and that the plug-in deinitialises at the next
 * idle run.
 */
#include "runtime/HostClasses.h"
#include "runtime/database/Documents.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/idle/IdleTasks.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/session/PlugInRecords.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/command/ICommand.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ISubject.h"
#include "sdk/plugin/IPlugIn.h"
#include "sdk/session/ISession.h"
#include "tests/e2e/PlugInIDs.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/support/HostOnlyFixture.h"

#include <memory>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The interface under which the module's session observer sits on the session.
constexpr PMIID kSessionObserverIID{0x81C28};

// Renders each run as name and answer, adding " uninstalled" when the task was removed; for
// example kxfIdleTask answering 30000 and still installed gives "kxfIdleTask 30000".
std::vector<std::string> Runs(const host::IdleStep& iStep) {
    std::vector<std::string> runs;
    for (const host::IdleTaskRun& each : iStep.runs)
        runs.push_back(each.name + " " + std::to_string(each.answer) +
                       (each.stillInstalled ? "" : " uninstalled"));
    return runs;
}

// The real module loaded into a fresh host; the loader goes before the host.
class LifeCycleTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // The log is static, so it is cleared per test to keep earlier tests' entries out.
        RecordingObserver::sLog.clear();
        // Defined before the module loads, ahead of any observer the test makes.
        DefineObserverBoss(TheHost().Objects());
        mLoader = std::make_unique<host::PlugInLoader>(TheHost());
        mPlugIn = mLoader->Load(QLRY_MODULE_PATH, kQuillary).plugIn;
    }
    void TearDown() override {
        // The loader goes first, so the module unloads while the host still exists.
        mLoader.reset();
        HostOnlyFixture::TearDown();
    }

    bool SessionObserverAttached() {
        const InterfacePtr<IObserver> observer(GetExecutionContextSession(), kSessionObserverIID);
        const InterfacePtr<ISubject> application(TheHost().GetHostBoss(host::kApplicationBoss));
        // Attached means on the application's subject under protocol 259 with that interface; a
        // missing observer counts as not attached.
        return observer && application->IsAttached(observer.get(), ProtocolID{259}, kSessionObserverIID);
    }
    bool HostSeesDeinitialised() { return TheHost().PlugIns().Find(kQuillary)->deinitialised; }

    std::unique_ptr<host::PlugInLoader> mLoader;
    IPlugIn* mPlugIn = nullptr;
};

TEST_F(LifeCycleTest, StartsRunsItsIdleTaskEveryThirtySecondsFollowsTheDateFormatAndShutsDown) {
    // Starting must return exactly the module's class and install one idle task.
    EXPECT_THAT(TheHost().StartPlugIns(), ElementsAre(ClassID{0x81C20}));
    EXPECT_EQ(TheHost().InstalledIdleTasks().Count(), 1u);
    EXPECT_TRUE(SessionObserverAttached());

    // The first run is due at once; after it, 29999 more gives no run, and 1 more makes 30000, so
    // the task runs again.
    EXPECT_THAT(Runs(TheHost().RunIdle(0)), ElementsAre("kxfIdleTask 30000"));
    EXPECT_THAT(Runs(TheHost().RunIdle(29999)), IsEmpty());
    EXPECT_THAT(Runs(TheHost().RunIdle(1)), ElementsAre("kxfIdleTask 30000"));

    // The session observer asks the front document's notes panel to refresh.
    IDocument* document = TheHost().OpenDocuments().Open();
    // The recording observer logs its name followed by the change it hears.
    auto observer = NewRecordingObserver("D");
    InterfacePtr<ISubject>(document)->AttachObserver(observer.get(), ProtocolID{0x81C24},
                                                     IObserver::kDefaultIID);
    // The expected log entry is "D 0x81C50": one entry, so the observer hears exactly one change.
    TheHost().BroadcastDateFormatChange();
    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("D 0x81C50"));
    TheHost().OpenDocuments().CloseAll();

    // Stopping must detach the observer and remove the idle task without deinitialising the
    // plug-in.
    TheHost().StopPlugIns();
    EXPECT_FALSE(SessionObserverAttached());
    EXPECT_EQ(TheHost().InstalledIdleTasks().Count(), 0u);
    EXPECT_FALSE(mPlugIn->IsDeinitialised());
    EXPECT_THAT(host::AlertRecorder::Alerts(), IsEmpty());
    EXPECT_THAT(host::ErrorLogRecorder::Lines(), IsEmpty());
}

TEST_F(LifeCycleTest, AFailedStartUpHookDeinitialisesThePlugInAtTheNextIdleRun) {
    // The host cannot make the set-session-prefs command the hook asks for.
    TheHost().Objects().RemoveInterface(ClassID{0x81C23}, ICommand::kDefaultIID);

    TheHost().StartPlugIns();
    ASSERT_TRUE(TheHost().UI().Panels().Show(kNotesPanel));

    // The failure raises one alert and writes one log line, and leaves the observer detached.
    EXPECT_THAT(host::AlertRecorder::Alerts(), SizeIs(1));
    ASSERT_THAT(host::ErrorLogRecorder::Lines(), SizeIs(1));
    EXPECT_THAT(host::ErrorLogRecorder::Lines()[0],
                HasSubstr("The plug-in has shut itself down after an error."));
    EXPECT_FALSE(SessionObserverAttached());
    // Not yet deinitialised: that waits for the idle run below.
    EXPECT_FALSE(mPlugIn->IsDeinitialised());

    // In this run the task answers 0 and is uninstalled, the panel closes and the plug-in is
    // deinitialised.
    const host::IdleStep step = TheHost().RunIdle(0);

    EXPECT_THAT(Runs(step), ElementsAre("kxfIdleTask 0 uninstalled"));
    EXPECT_FALSE(TheHost().UI().Panels().IsOpen(kNotesPanel));
    EXPECT_THAT(step.deinitialised, ElementsAre(kQuillary));
    EXPECT_TRUE(mPlugIn->IsDeinitialised());
    EXPECT_TRUE(HostSeesDeinitialised());
    // Thirty seconds on, nothing runs and nothing is deinitialised a second time.
    const host::IdleStep later = TheHost().RunIdle(30000);
    EXPECT_THAT(Runs(later), IsEmpty());
    EXPECT_THAT(later.deinitialised, IsEmpty());
}

} // namespace
