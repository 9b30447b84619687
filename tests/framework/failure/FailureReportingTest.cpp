/*
 * Tests ReportFailInfo, which hands a failure's code, message and error info to the host's global
 * error and returns the code reported. It also tests ShowFailureAlert, which shows a failure's
 * composed text in an OK alert. A missing code is reported as kFailure; without a session nothing
 * is set, and while the session is in state 3 the host's existing error is kept. Failure data is
 * itself the error object given to the host, so readers who throw the global error and report it
 * again get the same data and inner info. The alert is skipped for kSCNoAlertCode, for a missing
 * or closing session, for a plug-in being deinitialised and for an empty text.
 */
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/SCFailInfoData.h"
#include "runtime/errors/GlobalErrorState.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/CountedUnknown.h"

#include <functional>

namespace {

class ReportFailInfoTest : public GuardedFailureFixture {
protected:
    // The error info pending at the host, without the reference the query added.
    static IPMUnknown* PendingErrorInfo() {
        // The query adds a reference. Releasing it at once returns a plain pointer that stays
        // valid only while the host still holds its own.
        IPMUnknown* infoP = ErrorUtils::PMQueryGlobalErrorInfo();
        if (infoP)
            infoP->Release();
        return infoP;
    }

    CountedUnknown mInfo;
};

TEST_F(ReportFailInfoTest, HandsCodeMessageAndErrorInfoToTheHost) {
    const PMString message("broken");
    EXPECT_EQ(ReportFailInfo(SCFailInfo(42, &message, &mInfo)), 42);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 42);
    ASSERT_NE(host::GlobalErrorMessage(), nullptr);
    EXPECT_EQ(host::GlobalErrorMessage()->GetUTF8String(), "broken");
    EXPECT_EQ(PendingErrorInfo(), &mInfo);
}

TEST_F(ReportFailInfoTest, AFailureWithoutMessageReportsNone) {
    ReportFailInfo(SCFailInfo(42, nullptr, nullptr));
    EXPECT_EQ(host::GlobalErrorMessage(), nullptr);
    EXPECT_EQ(PendingErrorInfo(), nullptr);
}

// The loop re-reports what each reader caught, as an entry point would, and after two rounds the
// data is still pending with its info.
TEST_F(ReportFailInfoTest, FailureDataIsTheErrorObjectAndKeepsItsInfoForEveryReader) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("/tmp/notes.txt"));
    dataP->SetErrorInfo(&mInfo);
    ReportFailInfo(SCFailInfo(42, nullptr, dataP));
    dataP->Release();
    EXPECT_EQ(PendingErrorInfo(), dataP);

    for (int reader = 1; reader <= 2; ++reader) {
        const SCFailInfo caught = CatchFailure([] { SCThrowGlobalError(); });
        EXPECT_EQ(caught.GetData(), dataP) << "reader " << reader;
        EXPECT_EQ(caught.GetErrorInfo(), &mInfo) << "reader " << reader;
        ReportFailInfo(caught);
    }
    EXPECT_EQ(PendingErrorInfo(), dataP);
}

TEST_F(ReportFailInfoTest, AFailureWithoutCodeIsReportedAsTheGenericFailure) {
    // kSuccess is not a failure code, so it becomes kFailure both in the return value and at the
    // host.
    EXPECT_EQ(ReportFailInfo(SCFailInfo(kSuccess, nullptr, nullptr)), kFailure);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
}

// Even when nothing reaches the host, the return value is kFailure.
TEST_F(ReportFailInfoTest, AFailureWithoutCodeIsNeverAnsweredAsSuccess) {
    TheHost().EndSession();
    EXPECT_EQ(ReportFailInfo(SCFailInfo(kSuccess, nullptr, nullptr)), kFailure);
}

TEST_F(ReportFailInfoTest, AFailureThatIsNeverShownIsStillReported) {
    ReportFailInfo(SCFailInfo(kSCNoAlertCode, nullptr, nullptr));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSCNoAlertCode);
}

// The pending error 7 survives, and a count of 0 shows the host never took a reference to the new
// info; the code 42 is still returned.
TEST_F(ReportFailInfoTest, WhileTheSessionShutsDownTheHostsErrorIsLeftAlone) {
    ErrorUtils::PMSetGlobalErrorCode(7);
    TheHost().SetSessionState(3);
    EXPECT_EQ(ReportFailInfo(SCFailInfo(42, nullptr, &mInfo)), 42);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 7);
    EXPECT_EQ(mInfo.RefCount(), 0);
}

// The code is returned even though the host's error stays kSuccess.
TEST_F(ReportFailInfoTest, WithoutASessionNothingIsReported) {
    TheHost().EndSession();
    EXPECT_EQ(ReportFailInfo(SCFailInfo(42, nullptr, nullptr)), 42);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

using ShowFailureAlertTest = FailureFixture;

// Code 1234 with data "/p" composes to the bracketed code, a newline and "«/p»" inside the
// template. The alert has a single OK button, which is the default, and icon ID 3.
TEST_F(ShowFailureAlertTest, ShowsTheComposedTextWithOK) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("/p"));
    ShowFailureAlert(SCFailInfo(1234, nullptr, dataP));
    dataP->Release();
    ASSERT_EQ(Alerts().size(), 1u);
    const host::RecordedAlert& alert = Alerts().front();
    EXPECT_EQ(alert.text, "Quillary<|[1234]\n«/p»>");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(alert.defaultButton, 1);
    EXPECT_EQ(alert.iconID, 3);
}

struct NoAlertCase {
    const char* name;
    ErrorCode code;
    std::function<void(host::Host&)> setUp;
};

// The empty-text case relies on a silent abort with no message, data or script composing to an
// empty string.
const NoAlertCase kNoAlertCases[] = {
    {"CodeTwo", kSCNoAlertCode, [](host::Host&) {}},
    {"NoSession", 5, [](host::Host& host) { host.EndSession(); }},
    {"SessionShuttingDown", 5, [](host::Host& host) { host.SetSessionState(3); }},
    {"PlugInBeingDeinitialised", 5, [](host::Host&) { PlugInState = kPlugInDeinitRequested; }},
    {"EmptyText", SCSilentFailCode, [](host::Host&) {}},
};

class NoFailureAlertTest : public FailureFixture, public testing::WithParamInterface<NoAlertCase> {};

TEST_P(NoFailureAlertTest, ShowsNothing) {
    const NoAlertCase& c = GetParam();
    c.setUp(TheHost());
    ShowFailureAlert(SCFailInfo(c.code, nullptr, nullptr));
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFailureAlertTest, testing::ValuesIn(kNoAlertCases),
                         [](const testing::TestParamInfo<NoAlertCase>& info) { return info.param.name; });

} // namespace
