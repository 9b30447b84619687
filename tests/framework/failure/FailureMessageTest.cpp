/*
 * Tests how SCFailInfo::GetMessage composes the user text from a failure's code, given message,
 * failure data and any host error string. Each case may register a host string service for its
 * code, then sets whether a script runs, builds the failure and compares the composed text. In
 * every case here the text sits inside the fixture's error template, except a silent abort with
 * nothing to say, which composes to an empty string.
 */
#include "framework/failure/FailThrow.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/failure/SCFailInfoData.h"
#include "runtime/errors/ErrorStringServices.h"
#include "tests/framework/failure/FailureFixture.h"

#include <optional>

namespace {

struct MessageCase {
    const char* name;
    ErrorCode code;
    const char* message;  // given when thrown, or null
    const char* detail;   // the detail of the failure's data, or null for no data
    const char* hostText; // the host's error string for the code, or null
    bool scriptRunning;
    const char* expected;
};

// The template is "^P<^1|^2>": the product's name, then the (empty) title and the message in brackets.
const MessageCase kMessageCases[] = {
    {"BracketedCodeAndQuotedPath", 1234, nullptr, "/tmp/a^P.txt", nullptr, false,
     "Quillary<|[1234]\n«/tmp/a^P.txt»>"},
    {"HostTextWithTheDetailInPlaceOfTheFirstParameter", 77, nullptr, "x^A.txt", "Cannot open ^1 in ^A.",
     false, "Quillary<|Cannot open x^A.txt in App.>"},
    {"HostTextWithoutDetailLosesItsParameters", 77, nullptr, nullptr, "Cannot open ^1 in ^A.", false,
     "Quillary<|Cannot open  in App.>"},
    {"DoubledCaretsBecomeOne", 77, nullptr, nullptr, "50^^ done^2", false, "Quillary<|50^ done>"},
    {"GivenMessageWithTheDetailInPlaceOfTheFirstParameter", 1234, "Failed ^1 here", "D", nullptr, false,
     "Quillary<|Failed D here>"},
    {"SilentAbortWithoutAnythingIsEmpty", SCSilentFailCode, nullptr, nullptr, "never asked", false, ""},
    {"SilentAbortInAScript", SCSilentFailCode, nullptr, nullptr, nullptr, true,
     "Quillary<|A script stopped.>"},
    {"SilentAbortWithAnEmptyMessageInAScript", SCSilentFailCode, "", nullptr, nullptr, true,
     "Quillary<|A script stopped.>"},
    {"SilentAbortShowsItsDetailAlone", SCSilentFailCode, nullptr, "/p^P", nullptr, true, "Quillary<|/p^P>"},
    {"SilentAbortWithAMessageShowsTheMessageWhateverTheDetail", SCSilentFailCode, "Stop", "/p", nullptr,
     false, "Quillary<|Stop>"},
};

class FailureMessageTest : public FailureFixture, public testing::WithParamInterface<MessageCase> {};

// The host service and script state are put in place before GetMessage runs. Code 1234 with detail
// "/tmp/a^P.txt" and no other text becomes "[1234]", a newline and the detail in guillemets, with
// its caret left as it stands. Host text "Cannot open ^1 in ^A." takes the detail at ^1 and the
// application name at ^A; with no detail, ^1 empties. "^^" becomes "^". A silent abort shows its
// message over its detail, shows the detail alone unquoted, and in a script gives the script-stop
// text.
TEST_P(FailureMessageTest, ComposesTheUserText) {
    const MessageCase& c = GetParam();
    if (c.hostText) {
        const ErrorCode owned = c.code;
        const char* text = c.hostText;
        // The lambdas capture the code and text by value.
        host::ErrorStringServices::Add([owned](ErrorCode code, IPMUnknown*) { return code == owned; },
                                       [text](ErrorCode, IPMUnknown*) { return PMString(text); });
    }
    TheHost().SetScriptRunning(c.scriptRunning);
    std::optional<PMString> message;
    // The optional lets a null case message mean no message at all, while "" is passed as an empty
    // message.
    if (c.message)
        message.emplace(c.message);
    SCFailInfoData* dataP = c.detail ? new SCFailInfoData(PMString(c.detail)) : nullptr;
    const SCFailInfo composed(c.code, message ? &*message : nullptr, dataP);
    // The test drops its own reference at once and relies on composed holding the data for
    // GetMessage.
    if (dataP)
        dataP->Release();

    PMString text;
    composed.GetMessage(&text);
    EXPECT_EQ(text.GetUTF8String(), c.expected);
    // The composed text must come back marked as not translatable.
    EXPECT_EQ(text.IsTranslatable(), kFalse);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureMessageTest, testing::ValuesIn(kMessageCases),
                         [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

} // namespace
