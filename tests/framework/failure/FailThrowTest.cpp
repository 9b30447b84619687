/*
 * Tests the failure framework's throwing calls and the guard depth that decides how a throw is
 * reported. Inside a guard, each thrower throws an SCFailInfo with its code and optional message
 * and shows nothing. Outside every guard a throw also shows one bug alert, and answering it with
 * Quit turns the failure into an unreported silent abort and requests deinitialisation.
 * SCThrowGlobalError turns an error pending at the host into a failure and clears it, unless there
 * is no error, no session, or a session in state 3. Reference counts on CountedUnknown objects
 * check that error info is held only while a failure holds it.
 */
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/failure/SCFailInfoData.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/CountedUnknown.h"

#include <functional>

namespace {

// The bug alert text expected when SCThrowIfError(5) runs outside every guard.
constexpr const char* kUnguardedThrowAlert = "App: Quillary 18.0.0.756 failed (E-*FLI-007-008). Not serious.";

using FailThrowTest = FailureFixture;

// As inside a guarded entry point.
class GuardedThrowTest : public GuardedFailureFixture {
protected:
    // Error info whose reference count shows whether failures release it.
    CountedUnknown mInfo;
};

// One thrower, with the code and optional message its failure must carry.
struct ThrowerCase {
    const char* name;
    std::function<void()> thrower;
    ErrorCode code;
    const char* message; // null: none given
};

const PMString kGivenMessage("given");

// The silent abort, the message abort and the quit path's silent abort all carry SCSilentFailCode.
// Only the two calls given kGivenMessage carry a message, and SCThrowIfNil(nullptr) uses
// kSCNilPointerCode.
const ThrowerCase kThrowerCases[] = {
    {"ThrowIfErrorWithACode", [] { SCThrowIfError(5); }, 5, nullptr},
    {"ThrowIfErrorWithAMessage", [] { SCThrowIfError(6, kGivenMessage); }, 6, "given"},
    {"ThrowIfNilOfNull", [] { SCThrowIfNil(nullptr); }, kSCNilPointerCode, nullptr},
    {"AbortSilently", [] { SCAbortSilently(); }, SCSilentFailCode, nullptr},
    {"AbortWithMessage", [] { SCAbortWithMessage(kGivenMessage); }, SCSilentFailCode, "given"},
    {"SilentAbortOfTheQuitPath", [] { SCThrowSilentAbortUnreported(); }, SCSilentFailCode, nullptr},
};

class ThrowerTest : public GuardedThrowTest, public testing::WithParamInterface<ThrowerCase> {};

TEST_P(ThrowerTest, ThrowsTheCodeAndMessage) {
    const ThrowerCase& c = GetParam();
    const SCFailInfo caught = CatchFailure(c.thrower);
    EXPECT_EQ(caught.GetCode(), c.code);
    // HasMessage must match whether a message was given, so an absent message is not confused with
    // an empty one.
    EXPECT_EQ(caught.HasMessage(), c.message != nullptr);
    if (c.message) {
        EXPECT_EQ(caught.GetGivenMessage().GetUTF8String(), c.message);
    }
    // Inside the guard none of these throws shows an alert.
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowerTest, testing::ValuesIn(kThrowerCases),
                         [](const testing::TestParamInfo<ThrowerCase>& info) { return info.param.name; });

// kSuccess and a non-null pointer are the cases with nothing to report, so these calls return
// normally.
TEST_F(GuardedThrowTest, ThrowersWithNothingToReportReturn) {
    int value = 0;
    EXPECT_NO_THROW(SCThrowIfError(kSuccess));
    EXPECT_NO_THROW(SCThrowIfError(kSuccess, kGivenMessage));
    EXPECT_NO_THROW(SCThrowIfNil(&value));
}

// The host's pending error 99 must be cleared and its info released before the new failure carries
// mInfo. The inner scope destroys the caught failure, so the last check sees mInfo released too.
TEST_F(GuardedThrowTest, ThrowFailClearsTheHostsErrorFirstAndCarriesTheErrorObject) {
    CountedUnknown hostInfo;
    ErrorUtils::PMSetGlobalErrorCode(99, nullptr, &hostInfo);
    {
        const SCFailInfo caught = CatchFailure([this] { SCThrowFail(7, nullptr, &mInfo); });
        EXPECT_EQ(caught.GetErrorInfo(), &mInfo);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
        EXPECT_EQ(hostInfo.RefCount(), 0);
    }
    EXPECT_EQ(mInfo.RefCount(), 0);
}

struct GlobalErrorGateCase {
    const char* name;
    std::function<void(host::Host&)> setUp;
    ErrorCode pending;
    ErrorCode pendingAfterwards;
};

// The pending code is set after setUp. With no session, or with session state 3, 42 stays pending,
// showing SCThrowGlobalError neither threw nor cleared it.
const GlobalErrorGateCase kGlobalErrorGateCases[] = {
    {"NoPendingError", [](host::Host&) {}, kSuccess, kSuccess},
    {"NoSession", [](host::Host& host) { host.EndSession(); }, 42, 42},
    {"SessionShuttingDown", [](host::Host& host) { host.SetSessionState(3); }, 42, 42},
};

class GlobalErrorGateTest : public GuardedThrowTest,
                            public testing::WithParamInterface<GlobalErrorGateCase> {};

TEST_P(GlobalErrorGateTest, ThrowsNothingAndLeavesTheHostsErrorAlone) {
    const GlobalErrorGateCase& c = GetParam();
    c.setUp(TheHost());
    // Called with the code alone, so no message and no info are pending.
    ErrorUtils::PMSetGlobalErrorCode(c.pending);
    EXPECT_NO_THROW(SCThrowGlobalError());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), c.pendingAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalErrorGateTest, testing::ValuesIn(kGlobalErrorGateCases),
                         [](const testing::TestParamInfo<GlobalErrorGateCase>& info) {
                             return info.param.name;
                         });

// The failure takes over the host's code, message and info, and the host's error is cleared to
// kSuccess. A count of 1 shows the host dropped its reference when clearing.
TEST_F(GuardedThrowTest, APendingHostErrorIsThrownWithTheSessionsMessageAndCleared) {
    const PMString message("The disk is full.");
    ErrorUtils::PMSetGlobalErrorCode(42, &message, &mInfo);
    {
        const SCFailInfo caught = CatchFailure([] { SCThrowGlobalError(); });
        EXPECT_EQ(caught.GetCode(), 42);
        EXPECT_TRUE(caught.HasMessage());
        EXPECT_EQ(caught.GetGivenMessage().GetUTF8String(), "The disk is full.");
        EXPECT_EQ(caught.GetErrorInfo(), &mInfo);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
        EXPECT_EQ(mInfo.RefCount(), 1) << "only the caught failure holds the info";
    }
    EXPECT_EQ(mInfo.RefCount(), 0);
}

TEST_F(GuardedThrowTest, APendingHostErrorWithoutMessageIsThrownWithout) {
    ErrorUtils::PMSetGlobalErrorCode(42);
    EXPECT_FALSE(CatchFailure([] { SCThrowGlobalError(); }).HasMessage());
}

// Only the presence of a message counts: an empty PMString still gives HasMessage true.
TEST_F(GuardedThrowTest, AnEmptyMessageOfTheSessionIsStillAMessage) {
    const PMString empty;
    ErrorUtils::PMSetGlobalErrorCode(42, &empty);
    EXPECT_TRUE(CatchFailure([] { SCThrowGlobalError(); }).HasMessage());
}

// The test releases its reference at once, so from then on the host's pending error holds the
// data. The caught failure gets the same data object back, and its error info is the data's inner
// info.
TEST_F(GuardedThrowTest, FailureDataPendingAtTheHostComesBackAsData) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("detail"));
    dataP->SetErrorInfo(&mInfo);
    ErrorUtils::PMSetGlobalErrorCode(42, nullptr, dataP);
    dataP->Release();
    {
        const SCFailInfo caught = CatchFailure([] { SCThrowGlobalError(); });
        ASSERT_EQ(caught.GetData(), dataP);
        EXPECT_EQ(caught.GetErrorInfo(), &mInfo);
        EXPECT_EQ(dataP->GetErrorInfo(), &mInfo);
    }
    EXPECT_EQ(mInfo.RefCount(), 0) << "the data went with the last failure that held it";
}

// Outside every guard the failure is reported once by alert and still propagates to the caller.
// With no answer queued, the plug-in stays running.
TEST_F(FailThrowTest, AThrowOutsideEveryGuardIsReportedOnceAndTravelsOn) {
    const SCFailInfo caught = CatchFailure([] { SCThrowIfError(5); });
    EXPECT_EQ(caught.GetCode(), 5);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{kUnguardedThrowAlert});
    EXPECT_EQ(PlugInState, kPlugInRunning);
}

// kQuitButton is 2 in the fixture. Answering Quit replaces the thrown code 5 with an unreported
// silent abort, so no second report follows. It also requests deinitialisation with
// kDeinitAfterBugQuit and writes the deinit log line.
TEST_F(FailThrowTest, QuittingInTheUnguardedThrowReportLeavesWithTheSilentAbortUnreported) {
    host::AlertRecorder::QueueAnswer(2);
    const SCFailInfo caught = CatchFailure([] { SCThrowIfError(5); });
    EXPECT_EQ(caught.GetCode(), SCSilentFailCode);
    EXPECT_FALSE(caught.HasMessage());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{kUnguardedThrowAlert});
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(host::ErrorLogRecorder::Lines(), std::vector<std::string>{kDeinitLogLine});
}

// 0xFFFF stored in the depth reads back as -1, a signed 16-bit value. A negative depth counts as
// outside every guard, so the throw still shows one alert.
TEST_F(FailThrowTest, TheGuardDepthIsReadAsSigned) {
    SCFailGuardDepth = 0xFFFF;
    EXPECT_EQ(GetSCFailGuardDepth(), -1);
    CatchFailure([] { SCThrowIfError(5); });
    EXPECT_EQ(Alerts().size(), 1u);
}

// Each SCFailGuard raises the depth for its lifetime and lowers it in its destructor, so nested
// guards count 2, 1, 0 as they leave scope.
TEST_F(FailThrowTest, GuardsNestAndUnwind) {
    {
        const SCFailGuard outer;
        {
            const SCFailGuard inner;
            EXPECT_EQ(GetSCFailGuardDepth(), 2);
        }
        EXPECT_EQ(GetSCFailGuardDepth(), 1);
    }
    EXPECT_EQ(GetSCFailGuardDepth(), 0);
}

} // namespace
