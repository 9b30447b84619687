/*
 * Checks WideString as a sequence of code points. It covers lower-casing by the full
 * locale-independent mapping, ordering by code point value, replacing a range, and searching with
 * an index counted in code points. The non-BMP rows in each table catch code that works in UTF-16
 * units instead.
 */
#include "sdk/text/WideString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct LowerCase {
    const char* name;
    std::u32string text;
    std::u32string expected;
};

class WideStringToLowerTest : public testing::TestWithParam<LowerCase> {};

TEST_P(WideStringToLowerTest, GivesTheFullLocaleIndependentLowerCase) {
    WideString text(GetParam().text);
    text.ToLower();
    EXPECT_EQ(text.GetCodePoints(), GetParam().expected);
}

// DottedAndDotlessI shows the full mapping can lengthen a text: two code points go in and three
// come out.
INSTANTIATE_TEST_SUITE_P(
    Texts, WideStringToLowerTest,
    testing::Values(LowerCase{"Empty", U"", U""}, LowerCase{"Ascii", U"Hello World 42", U"hello world 42"},
                    LowerCase{"Latin", U"\u00C4RGER \u00C9T\u00C9", U"\u00E4rger \u00E9t\u00E9"},
                    // Not the Turkish rules: I stays i, and the dotted capital keeps its dot as a mark.
                    LowerCase{"DottedAndDotlessI", U"I\u0130", U"ii\u0307"},
                    LowerCase{"BeyondTheBMP", U"\U00010400x", U"\U00010428x"}),
    [](const testing::TestParamInfo<LowerCase>& i) { return std::string(i.param.name); });

struct CompareCase {
    const char* name;
    std::u32string a;
    std::u32string b;
    int32 sign;
};

class WideStringCompareTest : public testing::TestWithParam<CompareCase> {};

TEST_P(WideStringCompareTest, OrdersByCodePoint) {
    const CompareCase& c = GetParam();
    const int32 result = WideString(c.a).compare(WideString(c.b));
    // Reduces compare's result to -1, 0 or 1, because the cases give only the expected sign.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, WideStringCompareTest,
    testing::Values(CompareCase{"Equal", U"abc", U"abc", 0}, CompareCase{"Less", U"abc", U"abd", -1},
                    CompareCase{"Greater", U"b", U"abc", 1}, CompareCase{"PrefixFirst", U"ab", U"abc", -1},
                    CompareCase{"CaseMatters", U"A", U"a", -1},
                    // In UTF-16 units the surrogate 0xD83D would sort before 0xFFFF.
                    CompareCase{"NonBMPAfterBMP", U"\U0001F600", U"\uFFFF", 1}),
    [](const testing::TestParamInfo<CompareCase>& i) { return std::string(i.param.name); });

struct ReplaceCase {
    const char* name;
    int32 position;
    int32 count;
    std::u32string with;
    std::u32string expected;
};

class WideStringReplaceTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(WideStringReplaceTest, ReplacesTheRangeInsideTheText) {
    const ReplaceCase& c = GetParam();
    WideString text(U"abcdef");
    text.replace(c.position, c.count, WideString(c.with));
    EXPECT_EQ(text.GetCodePoints(), c.expected);
}

// A count is clipped at the end of the text, and a negative count removes nothing, so the
// replacement is inserted at the position. Position 6 equals the length and appends.
INSTANTIATE_TEST_SUITE_P(
    Ranges, WideStringReplaceTest,
    testing::Values(ReplaceCase{"Middle", 1, 2, U"XYZ", U"aXYZdef"},
                    ReplaceCase{"AtTheEnd", 6, 0, U"!", U"abcdef!"},
                    ReplaceCase{"CountBeyondTheEnd", 4, 10, U"", U"abcd"},
                    ReplaceCase{"NegativeCountInserts", 2, -1, U"-", U"ab-cdef"},
                    ReplaceCase{"NonBMPIsOneCharacter", 0, 1, U"\U0001F600", U"\U0001F600bcdef"}),
    [](const testing::TestParamInfo<ReplaceCase>& i) { return std::string(i.param.name); });

TEST(WideStringReplaceOutsideTest, APositionOutsideTheTextThrowsOutOfRange) {
    WideString text(U"abc");
    // Position 4 is one past the length of 3, the first position refused, while position 3 would
    // append, as AtTheEnd shows for a longer text.
    EXPECT_THROW(text.replace(4, 0, WideString(U"x")), std::out_of_range);
    EXPECT_THROW(text.replace(-1, 1, WideString(U"x")), std::out_of_range);
    EXPECT_EQ(text.GetCodePoints(), U"abc");
}

TEST(WideStringIndexOfTest, CountsCodePointsNotUTF16Units) {
    const WideString text(U"\U0001F600ab\U0001F600ab");
    // Each emoji counts as one position, so the first "ab" starts at 1 and the second at 4;
    // counted in UTF-16 units they would start at 2 and 6.
    EXPECT_EQ(text.IndexOf(WideString(U"ab")), 1);
    EXPECT_EQ(text.IndexOf(WideString(U"ab"), 2), 4);
    // A search from 5 finds nothing, and a start beyond the length gives -1 rather than throwing.
    EXPECT_EQ(text.IndexOf(WideString(U"ab"), 5), -1);
    EXPECT_EQ(text.IndexOf(WideString(U"ab"), 99), -1);
}

} // namespace
