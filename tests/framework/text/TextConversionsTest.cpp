/*
 * Tests the text conversions. CompareNoCase is checked only by the sign of its result. FoldCase is
 * checked against WideString::ToLower so that its ASCII shortcut and its full case mapping agree.
 * ToUTF8 encodes a PMString. The two newline conversions turn paragraph separators U+2029 into
 * line feeds in both directions, keep U+2028, and replace broken UTF-8 input with U+FFFD.
 */
#include "framework/text/TextConversions.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CompareNoCaseCase {
    const char* name;
    std::u32string a;
    std::u32string b;
    int32 sign;
};

class CompareNoCaseTest : public testing::TestWithParam<CompareNoCaseCase> {};

TEST_P(CompareNoCaseTest, IgnoresLetterCase) {
    const CompareNoCaseCase& c = GetParam();
    const int32 result = CompareNoCase(WideString(c.a), WideString(c.b));
    // (result > 0) - (result < 0) maps any result to -1, 0 or 1; for example, -37 becomes -1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareNoCaseTest,
    testing::Values(CompareNoCaseCase{"AsciiCaseOnly", U"Notes Panel", U"nOTES pANEL", 0},
                    CompareNoCaseCase{"Accented", U"\u00C4PFEL", U"\u00E4pfel", 0},
                    CompareNoCaseCase{"LessAcrossCase", U"a", U"B", -1},
                    CompareNoCaseCase{"GreaterAcrossCase", U"b", U"A", 1},
                    CompareNoCaseCase{"BothEmpty", U"", U"", 0},
                    CompareNoCaseCase{"EmptyFirst", U"", U"a", -1}),
    [](const testing::TestParamInfo<CompareNoCaseCase>& i) { return std::string(i.param.name); });

TEST(CompareNoCaseTest, LeavesItsArgumentsAlone) {
    const WideString a(U"ABC");
    const WideString b(U"abc");
    CompareNoCase(a, b);
    EXPECT_EQ(a.GetCodePoints(), U"ABC");
}

// The ASCII shortcut must give what the host's full case mapping gives, and non-ASCII text still takes that
// mapping (a capital sharp s, a final sigma, a dotted capital I that lower-cases to two code points).
TEST(FoldCaseTest, FoldsAsTheHostsLowerCaseDoes) {
    // The list covers the ASCII punctuation just outside A-Z and a-z (@ [ ` {), a NUL, and texts
    // that need full case mapping. The explicit length 2 keeps the NUL, which the constructor from
    // a bare literal would stop at.
    for (const std::u32string& text : std::initializer_list<std::u32string>{
             U"", U"Ann Smith", U"ZOE@[AZ]`{}~ 09", std::u32string(U"\0A", 2), U"\u00C4PFEL", U"\u1E9E",
             U"\u039F\u0394\u039F\u03A3", U"\u0130stanbul", U"MIXED \u00C9t\u00E9"}) {
        WideString expected(text);
        // ToLower changes this copy in place, and its result is the reference that FoldCase must
        // match.
        expected.ToLower();
        EXPECT_EQ(FoldCase(WideString(text)), expected.GetCodePoints());
    }
}

TEST(ToUTF8Test, GivesTheUTF8BytesOfTheText) {
    EXPECT_EQ(ToUTF8(PMString(u"caf\u00E9 \U0001F600")), "caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(ToUTF8(PMString()), "");
}

TEST(NewlineConversionTest, ParagraphSeparatorsBecomeLineFeedsOtherBreaksStay) {
    // The literal is split after \xA8 so that the c is not read as one more hex digit of the
    // escape.
    EXPECT_EQ(WideToUTF8WithNewlines(WideString(U"a\u2029b\u2028c\n\u2029")), "a\nb\xE2\x80\xA8"
                                                                              "c\n\n");
    // Split for the same reason: otherwise the b after \xA9 would join the escape.
    EXPECT_EQ(UTF8ToWideWithNewlines("a\xE2\x80\xA9"
                                     "b\xE2\x80\xA8"
                                     "c\n\xE2\x80\xA9"),
              WideString(U"a\nb\u2028c\n\n"));
}

TEST(NewlineConversionTest, EmptyStaysEmptyAndBrokenUTF8IsReplaced) {
    EXPECT_EQ(WideToUTF8WithNewlines(WideString()), "");
    EXPECT_TRUE(UTF8ToWideWithNewlines("").empty());
    // \xFF can start no UTF-8 sequence and becomes one U+FFFD; the well-formed U+2029 after it
    // still becomes a line feed.
    EXPECT_EQ(UTF8ToWideWithNewlines("a\xFF\xE2\x80\xA9"), WideString(U"a\uFFFD\n"));
}

} // namespace
