/*
 * Runs a table of letters, file tags and source lines through MakeAlertCode and SCFailCodeString.
 * Each case checks the whole code and the failure text, which must be the code from its tag onward
 * and not translatable.
 */
#include "framework/failure/AlertCode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AlertCodeCase {
    char letter;
    FileTag tag;
    SourceLine line;
    const char* expected;
};

class AlertCodeTest : public testing::TestWithParam<AlertCodeCase> {};

TEST_P(AlertCodeTest, SpellsTagLineAndCheckDigit) {
    const AlertCodeCase& c = GetParam();
    const AlertCode code = MakeAlertCode(c.letter, c.tag, c.line);
    EXPECT_STREQ(code.data(), c.expected);
}

TEST_P(AlertCodeTest, TheFailureCodeStringIsTheCodeWithoutItsLetter) {
    const AlertCodeCase& c = GetParam();
    const PMString text = SCFailCodeString(c.tag, c.line);
    // Adding 2 skips the letter and its dash, so "E-*FLI-007-008" becomes "*FLI-007-008".
    EXPECT_EQ(text.GetUTF8String(), std::string(c.expected + 2));
    EXPECT_EQ(text.IsTranslatable(), kFalse);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertCodeTest,
                         testing::Values(AlertCodeCase{'E', MakeFileTag("*FLI"), 700, "E-*FLI-007-008"},
                                         AlertCodeCase{'E', MakeFileTag("ACTN"), 122, "E-ACTN-001-229"},
                                         AlertCodeCase{'W', MakeFileTag("*IDL"), 114, "W-*IDL-001-145"},
                                         AlertCodeCase{'E', MakeFileTag("ABCD"), -12345, "E-ABCD-B23-458"},
                                         AlertCodeCase{'E', MakeFileTag("ABCD"), 0, "E-ABCD-000-006"},
                                         AlertCodeCase{'E', MakeFileTag("ABCD"), -32768, "E-ABCD-D27-689"},
                                         AlertCodeCase{'E', MakeFileTag("ABCD"), 32767, "E-ABCD-327-671"}));

// The first character of a tag goes to the most significant byte.
static_assert(MakeFileTag("*FLI") == 0x2A464C49);

} // namespace
