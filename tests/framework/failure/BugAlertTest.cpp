/*
 * Tests BugAlert and DebugWarning against the recorded alerts, the error log recorder and the
 * plug-in state globals PlugInState, DeinitReason and DebugWarningsOn. A modal bug alert offers
 * Continue or Quit, and answering Quit requests deinitialisation and writes one log line. With the
 * recoverable flag BugAlert then returns, while with the offer-quit flag it throws the silent
 * failure. The gate cases put the host or plug-in into states where nothing is shown and quitting
 * happens at once. DebugWarning shows a warning only while DebugWarningsOn is set and a gate does
 * not block it.
 */
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/TestReportSite.h"

#include <functional>

namespace {

// Expected text for the fixture's test tag and line. The closing "Not serious." follows any Detail
// and is dropped for language group 4.
constexpr const char* kBugText = "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Not serious.";

class BugAlertTest : public FailureFixture {
protected:
    static const std::vector<std::string>& LogLines() { return host::ErrorLogRecorder::Lines(); }
};

TEST_F(BugAlertTest, OffersToContinueOrQuit) {
    BugAlert(kTestTag, kTestLine, kBugAlertRecoverable);
    ASSERT_EQ(Alerts().size(), 1u);
    const host::RecordedAlert& alert = Alerts().front();
    EXPECT_EQ(alert.kind, host::RecordedAlert::Kind::kModal);
    EXPECT_EQ(alert.text, kBugText);
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Continue", "Quit"}));
    EXPECT_EQ(alert.defaultButton, 1);
    EXPECT_EQ(alert.iconID, 3);
}

TEST_F(BugAlertTest, ContinuingChangesNothing) {
    // No answer is queued, so the alert returns Continue under either flag, and the state, the
    // reason and the log stay untouched.
    for (const uint16 flags : {kBugAlertRecoverable, kBugAlertOfferQuit}) {
        EXPECT_NO_THROW(BugAlert(kTestTag, kTestLine, flags));
        EXPECT_EQ(PlugInState, kPlugInRunning);
        EXPECT_EQ(DeinitReason, kDeinitNotRequested);
        EXPECT_TRUE(LogLines().empty());
    }
}

TEST_F(BugAlertTest, TheAdditionalTextIsShownAsItStands) {
    // The ^ sequences in the additional text pass through unchanged.
    BugAlert(kTestTag, kTestLine, kBugAlertRecoverable, "Function", "x ^P ^A ^1");
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{
                  "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Detail: x ^P ^A ^1 Not serious."});
}

TEST_F(BugAlertTest, LanguageGroupFourLeavesOutTheReassurance) {
    TheHost().SetUILanguageGroup(4);
    BugAlert(kTestTag, kTestLine, kBugAlertRecoverable);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"App: Quillary 18.0.0.756 failed (E-TEST-000-123)."});
}

TEST_F(BugAlertTest, QuittingARecoverableAlertDeinitialisesAndReturns) {
    // Sets the button that the next modal alert returns.
    host::AlertRecorder::QueueAnswer(kQuitButton);
    EXPECT_NO_THROW(BugAlert(kTestTag, kTestLine, kBugAlertRecoverable));
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(LogLines(), std::vector<std::string>{kDeinitLogLine});
}

TEST_F(BugAlertTest, QuittingWithoutReturnThrowsTheSilentAbortWithoutASecondReport) {
    host::AlertRecorder::QueueAnswer(kQuitButton);
    // The silent failure carries no message, and only the one alert is recorded, so no second
    // report is made for it.
    const SCFailInfo caught = CatchFailure([] { BugAlert(kTestTag, kTestLine, kBugAlertOfferQuit); });
    EXPECT_EQ(caught.GetCode(), SCSilentFailCode);
    EXPECT_FALSE(caught.HasMessage());
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(LogLines(), std::vector<std::string>{kDeinitLogLine});
}

struct GateCase {
    const char* name;
    std::function<void(host::Host&)> setUp;
};

// Each setup puts the host or plug-in into a state in which BugAlert shows nothing.
const GateCase kGateCases[] = {
    {"NoSession", [](host::Host& host) { host.EndSession(); }},
    {"SessionShuttingDown", [](host::Host& host) { host.SetSessionState(3); }},
    {"PlugInBeingDeinitialised", [](host::Host&) { PlugInState = kPlugInDeinitRequested; }},
};

class BugAlertGateTest : public BugAlertTest, public testing::WithParamInterface<GateCase> {};

TEST_P(BugAlertGateTest, ShowsNothingAndQuitsAtOnce) {
    GetParam().setUp(TheHost());
    EXPECT_NO_THROW(BugAlert(kTestTag, kTestLine, kBugAlertRecoverable));
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(LogLines(), std::vector<std::string>{kDeinitLogLine});

    // Under a gate, the offer-quit flag still ends in the silent failure.
    EXPECT_EQ(CatchFailure([] { BugAlert(kTestTag, kTestLine, kBugAlertOfferQuit); }).GetCode(),
              SCSilentFailCode);
}

TEST_P(BugAlertGateTest, ShowsNoDebugWarning) {
    // Switched on before the setup, so only the gate can suppress the warning.
    DebugWarningsOn = 1;
    GetParam().setUp(TheHost());
    DebugWarning(kTestTag, kTestLine);
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BugAlertGateTest, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(BugAlertTest, ASecondReportWhileDeinitialisingOverwritesTheReasonAndLogsAgain) {
    // Already deinitialising with a different reason: no alert is shown, the reason becomes
    // kDeinitAfterBugQuit, and one log line is written.
    PlugInState = kPlugInDeinitRequested;
    DeinitReason = kDeinitStartupHookFailed;
    BugAlert(kTestTag, kTestLine, kBugAlertRecoverable);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(LogLines(), std::vector<std::string>{kDeinitLogLine});
}

TEST_F(BugAlertTest, OnceDeinitialisedAReportChangesAndWritesNothing) {
    // Once deinitialised, the state, the reason and the log all stay as they were.
    PlugInState = kPlugInDeinitialised;
    DeinitReason = kDeinitStartupHookFailed;
    BugAlert(kTestTag, kTestLine, kBugAlertRecoverable);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_EQ(DeinitReason, kDeinitStartupHookFailed);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BugAlertTest, DebugWarningsAppearOnlyWhileSwitchedOn) {
    // DebugWarningsOn has not been set in this test, so nothing is shown.
    DebugWarning(kTestTag, kTestLine);
    EXPECT_TRUE(Alerts().empty());

    DebugWarningsOn = 1;
    DebugWarning(kTestTag, kTestLine, "Function", "x ^P");
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts().front().kind, host::RecordedAlert::Kind::kWarning);
    // Unlike the bug text, the warning has no closing sentence after the detail, and the plug-in
    // keeps running.
    EXPECT_EQ(Alerts().front().text, "Quillary warns 18.0.0.756 (W-TEST-000-123). Detail: x ^P");
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

} // namespace
