/*
 * Tests GuardedEntry and GuardedEntryShowingFailure, which run a body inside a failure guard and
 * deal with whatever it throws. GuardedEntry hands a caught failure to the host's error. The
 * showing variant instead shows the failure in an alert, inside a guard of its own, and leaves the
 * host's error at kSuccess. Any other exception becomes a bug alert: Continue returns normally and
 * Quit requests deinitialisation. A programming error reported by FailBug reaches the host as the
 * silent abort either way.
 */
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/errors/GlobalErrorState.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/TestReportSite.h"

#include <stdexcept>

namespace {

// The bug alert shown for a foreign exception; it carries the entry point's report site from
// kTestTag and kTestLine.
constexpr const char* kForeignExceptionAlert =
    "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Not serious.";

using GuardedEntryTest = FailureFixture;

TEST_F(GuardedEntryTest, TheBodyRunsInsideAGuard) {
    int depthInside = 0;
    // The nested entry shows that guards stack, each entry adding one level.
    GuardedEntry(kTestTag, kTestLine, [&] {
        depthInside = GetSCFailGuardDepth();
        GuardedEntry(kTestTag, kTestLine, [&] { EXPECT_EQ(GetSCFailGuardDepth(), 2); });
    });
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, ACaughtFailureGoesToTheHostAndTheNeutralResultStays) {
    bool16 answer = kFalse;
    // The throw leaves the body before answer is set, so the caller's neutral value kFalse stays;
    // the code reaches the host and no alert is shown.
    GuardedEntry(kTestTag, kTestLine, [&] {
        SCThrowIfError(42);
        answer = kTrue;
    });
    EXPECT_EQ(answer, kFalse);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 42);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, AnEntryPointThatShowsFailuresShowsItInsideAGuardOfItsOwn) {
    int depthWhileShown = -1;
    // The listener runs while the alert is shown, so it records the guard depth at that moment.
    host::AlertRecorder::SetListener(
        [&](const host::RecordedAlert&) { depthWhileShown = GetSCFailGuardDepth(); });
    GuardedEntryShowingFailure(kTestTag, kTestLine, [] { SCThrowIfError(1234); });
    host::AlertRecorder::SetListener(nullptr);
    // Without failure data, the text is only the bracketed code inside the template.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Quillary<|[1234]>"});
    EXPECT_EQ(depthWhileShown, 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, WhateverIsThrownWhileTheFailureIsShownIsSwallowed) {
    // The listener throws while the alert is shown; that exception must neither escape the entry
    // point nor change the plug-in state.
    host::AlertRecorder::SetListener(
        [](const host::RecordedAlert&) { throw std::runtime_error("window gone"); });
    EXPECT_NO_THROW(GuardedEntryShowingFailure(kTestTag, kTestLine, [] { SCThrowIfError(1234); }));
    host::AlertRecorder::SetListener(nullptr);
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

TEST_F(GuardedEntryTest, AForeignExceptionBecomesARecoverableBugAlert) {
    const auto throwForeign = [] { throw std::runtime_error("Format() failure"); };
    // Both entry kinds catch the std::runtime_error, and neither sets the host's error.
    EXPECT_NO_THROW(GuardedEntry(kTestTag, kTestLine, throwForeign));
    EXPECT_NO_THROW(GuardedEntryShowingFailure(kTestTag, kTestLine, throwForeign));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kForeignExceptionAlert, kForeignExceptionAlert}));
    EXPECT_EQ(PlugInState, kPlugInRunning);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(GuardedEntryTest, QuittingAfterAForeignExceptionDeinitialisesAndReturns) {
    host::AlertRecorder::QueueAnswer(kQuitButton);
    // Any thrown type, here an int, is caught. Quit requests deinitialisation and writes the log
    // line, and the entry still returns normally with the depth at 0.
    EXPECT_NO_THROW(GuardedEntry(kTestTag, kTestLine, [] { throw 7; }));
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(host::ErrorLogRecorder::Lines(), std::vector<std::string>{kDeinitLogLine});
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, AProgrammingErrorAnsweredWithContinueReachesTheHostAsTheSilentAbort) {
    // With no answer queued, one alert is shown and the host receives the silent-abort code
    // without a message, with the plug-in still running.
    GuardedEntry(kTestTag, kTestLine, [] { FailBug(MakeFileTag("BODY"), 3); });
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), SCSilentFailCode);
    EXPECT_EQ(host::GlobalErrorMessage(), nullptr);
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

TEST_F(GuardedEntryTest, AProgrammingErrorAnsweredWithQuitStillReachesTheHostAsTheSilentAbort) {
    host::AlertRecorder::QueueAnswer(kQuitButton);
    // Quit changes only the plug-in state; the host still gets the silent-abort code.
    GuardedEntry(kTestTag, kTestLine, [] { FailBug(MakeFileTag("BODY"), 3); });
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), SCSilentFailCode);
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
}

} // namespace
