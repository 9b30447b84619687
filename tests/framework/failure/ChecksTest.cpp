/*
 * Tests what the two check-failure calls, SCCheckFailed and SCArgCheckFailed, do in two modes.
 * Inside a guarded fixture with no script running, each call shows one bug alert built from the
 * fixture's strings and then leaves with a silent-abort failure that carries no message. With a
 * script running, no alert is shown; the call instead throws a failure whose message is the
 * composed check text, and argument checks use a code of their own. Both suites are table-driven,
 * and each case's name becomes its gtest parameter name.
 */
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/TestReportSite.h"

#include <functional>

namespace {

using CheckCall = std::function<void()>;

// One bug-mode case: the check call to run and the single alert text it must produce.
struct BugCheckCase {
    const char* name;
    CheckCall check;
    const char* alertText;
};

// Through the fixture's "^A: ^P ^1 failed (^2)." each alert opens with the application name, the
// product name and the version, then the report site built from kTestTag and kTestLine. A
// non-empty expression adds " Detail: Check failed: '…'", and every alert ends with " Not
// serious.". An empty or null expression drops the detail. The function name never appears, and
// carets inside the expression stay literal.
const BugCheckCase kBugCheckCases[] = {
    {"Condition", [] { SCCheckFailed(kTestTag, kTestLine, "x > 0"); },
     "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Detail: Check failed: 'x > 0' Not serious."},
    {"Argument", [] { SCArgCheckFailed(kTestTag, kTestLine, "Function", "iP != NULL"); },
     "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Detail: Argument check failed: 'iP != NULL' Not "
     "serious."},
    {"ExpressionWithPlaceholders", [] { SCCheckFailed(kTestTag, kTestLine, "Function", "a ^P ^1 b"); },
     "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Detail: Check failed: 'a ^P ^1 b' Not serious."},
    {"EmptyExpression", [] { SCCheckFailed(kTestTag, kTestLine, ""); },
     "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Not serious."},
    {"NoExpression", [] { SCArgCheckFailed(kTestTag, kTestLine, nullptr); },
     "App: Quillary 18.0.0.756 failed (E-TEST-000-123). Not serious."},
};

class BugCheckTest : public GuardedFailureFixture, public testing::WithParamInterface<BugCheckCase> {};

// The failure comes back as the silent-abort code with no message, so the alert is the only report
// the user sees.
TEST_P(BugCheckTest, ShowsTheBugAlertAndAbortsSilently) {
    const BugCheckCase& c = GetParam();
    const SCFailInfo caught = CatchFailure(c.check);
    EXPECT_EQ(caught.GetCode(), SCSilentFailCode);
    EXPECT_FALSE(caught.HasMessage());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{c.alertText});
}

INSTANTIATE_TEST_SUITE_P(Cases, BugCheckTest, testing::ValuesIn(kBugCheckCases),
                         [](const testing::TestParamInfo<BugCheckCase>& info) { return info.param.name; });

struct ScriptCheckCase {
    const char* name;
    CheckCall check;
    ErrorCode code;
    const char* message;
};

// The fixture's "^P check ^2 failed in ^4 at ^3 (^1)" puts the expression at ^2, the report site
// at ^3 and the function at ^4; the forms without a function drop "in ^4". Checks throw the
// silent-abort code and argument checks throw kSCArgCheckInScriptCode. Carets in the expression
// are kept, and an empty expression leaves two spaces.
const ScriptCheckCase kScriptCheckCases[] = {
    {"ConditionInAFunction", [] { SCCheckFailed(kTestTag, kTestLine, "Function", "x ^P > 0"); },
     SCSilentFailCode, "Quillary check x ^P > 0 failed in Function at TEST-000-123 (18.0.0.756)"},
    {"Condition", [] { SCCheckFailed(kTestTag, kTestLine, "x > 0"); }, SCSilentFailCode,
     "Quillary check x > 0 failed at TEST-000-123 (18.0.0.756)"},
    {"ArgumentInAFunction", [] { SCArgCheckFailed(kTestTag, kTestLine, "Function", "iP != NULL"); },
     kSCArgCheckInScriptCode, "Quillary argument iP != NULL failed in Function at TEST-000-123 (18.0.0.756)"},
    {"Argument", [] { SCArgCheckFailed(kTestTag, kTestLine, "i^A"); }, kSCArgCheckInScriptCode,
     "Quillary argument i^A failed at TEST-000-123 (18.0.0.756)"},
    {"EmptyExpression", [] { SCArgCheckFailed(kTestTag, kTestLine, ""); }, kSCArgCheckInScriptCode,
     "Quillary argument  failed at TEST-000-123 (18.0.0.756)"},
};

class ScriptCheckTest : public GuardedFailureFixture, public testing::WithParamInterface<ScriptCheckCase> {};

TEST_P(ScriptCheckTest, ThrowsTheComposedCheckTextWithoutAnAlert) {
    const ScriptCheckCase& c = GetParam();
    // Script mode is set before the check runs, since the check call decides its mode when it
    // fails.
    TheHost().SetScriptRunning(true);
    const SCFailInfo caught = CatchFailure(c.check);
    EXPECT_EQ(caught.GetCode(), c.code);
    EXPECT_EQ(caught.GetGivenMessage().GetUTF8String(), c.message);
    EXPECT_TRUE(Alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCheckTest, testing::ValuesIn(kScriptCheckCases),
                         [](const testing::TestParamInfo<ScriptCheckCase>& info) { return info.param.name; });

using ScriptCheckTextTest = GuardedFailureFixture;

// Wrapped in the error template "^P<^1|^2>", the check text is not expanded a second time, so
// "p^P^A" survives unchanged inside the brackets.
TEST_F(ScriptCheckTextTest, TheFailureTextKeepsTheExpressionAsItStands) {
    TheHost().SetScriptRunning(true);
    const SCFailInfo caught = CatchFailure([] { SCArgCheckFailed(kTestTag, kTestLine, "p^P^A"); });
    EXPECT_EQ(MessageOf(caught), "Quillary<|Quillary argument p^P^A failed at TEST-000-123 (18.0.0.756)>");
}

} // namespace
