#include "framework/failure/GuardedEntry.h"
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailCodes.h"
#include "framework/failure/FailThrow.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/errors/GlobalErrorState.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/failure/FailureFixture.h"

#include <stdexcept>

namespace {

constexpr FileTag kTag = MakeFileTag("TEST");
constexpr SourceLine kLine = 12;
constexpr const char* kForeignExceptionAlert =
    "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Not serious.";
constexpr int16 kQuit = 2;

using GuardedEntryTest = FailureFixture;

TEST_F(GuardedEntryTest, TheBodyRunsInsideAGuard) {
    int depthInside = 0;
    GuardedEntry(kTag, kLine, [&] {
        depthInside = GetSCFailGuardDepth();
        GuardedEntry(kTag, kLine, [&] { EXPECT_EQ(GetSCFailGuardDepth(), 2); });
    });
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, ACaughtFailureGoesToTheHostAndTheNeutralResultStays) {
    bool16 answer = kFalse;
    GuardedEntry(kTag, kLine, [&] {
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
    host::AlertRecorder::SetListener(
        [&](const host::RecordedAlert&) { depthWhileShown = GetSCFailGuardDepth(); });
    GuardedEntryShowingFailure(kTag, kLine, [] { SCThrowIfError(1234); });
    host::AlertRecorder::SetListener(nullptr);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Quillary<|[1234]>"});
    EXPECT_EQ(depthWhileShown, 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, WhateverIsThrownWhileTheFailureIsShownIsSwallowed) {
    host::AlertRecorder::SetListener(
        [](const host::RecordedAlert&) { throw std::runtime_error("window gone"); });
    EXPECT_NO_THROW(GuardedEntryShowingFailure(kTag, kLine, [] { SCThrowIfError(1234); }));
    host::AlertRecorder::SetListener(nullptr);
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

TEST_F(GuardedEntryTest, AForeignExceptionBecomesARecoverableBugAlert) {
    const auto throwForeign = [] { throw std::runtime_error("Format() failure"); };
    EXPECT_NO_THROW(GuardedEntry(kTag, kLine, throwForeign));
    EXPECT_NO_THROW(GuardedEntryShowingFailure(kTag, kLine, throwForeign));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kForeignExceptionAlert, kForeignExceptionAlert}));
    EXPECT_EQ(PlugInState, kPlugInRunning);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(GuardedEntryTest, QuittingAfterAForeignExceptionDeinitialisesAndReturns) {
    host::AlertRecorder::QueueAnswer(kQuit);
    EXPECT_NO_THROW(GuardedEntry(kTag, kLine, [] { throw 7; }));
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(host::ErrorLogRecorder::Lines(), std::vector<std::string>{kDeinitLogLine});
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

TEST_F(GuardedEntryTest, AProgrammingErrorAnsweredWithContinueReachesTheHostAsTheSilentAbort) {
    GuardedEntry(kTag, kLine, [] { FailBug(MakeFileTag("BODY"), 3); });
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), SCSilentFailCode);
    EXPECT_EQ(host::GlobalErrorMessage(), nullptr);
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

TEST_F(GuardedEntryTest, AProgrammingErrorAnsweredWithQuitStillReachesTheHostAsTheSilentAbort) {
    host::AlertRecorder::QueueAnswer(kQuit);
    GuardedEntry(kTag, kLine, [] { FailBug(MakeFileTag("BODY"), 3); });
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), SCSilentFailCode);
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
}

} // namespace
