/*
 * Tests PMString's editing methods on positions and counts that fall inside, outside or across the
 * text. Each method is checked with a table of cases that range from ordinary values to negative,
 * past-the-end and extreme ones. The cases show that out-of-range arguments are clipped to the
 * text rather than refused: a negative start or position acts as 0, a position past the end acts
 * as the end, and a count that reaches beyond the end stops at the end.
 */
#include "sdk/text/PMString.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct IndexOfCase {
    const char16_t* text;
    const char16_t* search;
    int32 start;
    int32 expected;
};

class PMStringIndexOfTest : public testing::TestWithParam<IndexOfCase> {};

TEST_P(PMStringIndexOfTest, FindsTheFirstOccurrenceAtOrAfterTheStart) {
    const IndexOfCase& c = GetParam();
    EXPECT_EQ(PMString(c.text).IndexOfString(PMString(c.search), c.start), c.expected);
}

// A start of -3 is treated as 0, so the first match at 1 is found; a start of 99 is past the end
// and finds nothing; an empty text finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PMStringIndexOfTest,
    testing::Values(IndexOfCase{u"abcabc", u"bc", 0, 1}, IndexOfCase{u"abcabc", u"bc", 2, 4},
                    IndexOfCase{u"abcabc", u"bc", 5, -1}, IndexOfCase{u"abcabc", u"bc", -3, 1},
                    IndexOfCase{u"abcabc", u"bc", 99, -1}, IndexOfCase{u"abcabc", u"x", 0, -1},
                    IndexOfCase{u"", u"^A", 0, -1}));

struct RemoveCase {
    int32 position;
    int32 count;
    const char16_t* expected;
};

class PMStringRemoveTest : public testing::TestWithParam<RemoveCase> {};

TEST_P(PMStringRemoveTest, RemovesWhatLiesInsideTheText) {
    const RemoveCase& c = GetParam();
    PMString text(u"abcdef");
    text.Remove(c.position, c.count);
    EXPECT_EQ(text.GetUTF16(), c.expected);
}

// Position -2 with count 3 covers -2 to 1, clipped to the first unit only, which leaves "bcdef".
// Position 6 is the end, and a count of 0 or less removes nothing. INT32_MAX from 1 removes to the
// end without the end position overflowing.
INSTANTIATE_TEST_SUITE_P(Cases, PMStringRemoveTest,
                         testing::Values(RemoveCase{1, 2, u"adef"}, RemoveCase{4, 10, u"abcd"},
                                         RemoveCase{-2, 3, u"bcdef"}, RemoveCase{6, 1, u"abcdef"},
                                         RemoveCase{2, 0, u"abcdef"}, RemoveCase{2, -1, u"abcdef"},
                                         RemoveCase{1, INT32_MAX, u"a"}));

struct InsertCase {
    int32 position;
    const char16_t* expected;
};

class PMStringInsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(PMStringInsertTest, InsertsAtThePositionOrTheNearerEnd) {
    const InsertCase& c = GetParam();
    PMString text(u"abc");
    text.Insert(PMString(u"XY"), c.position);
    EXPECT_EQ(text.GetUTF16(), c.expected);
}

// 10 lies past the end and appends; -1 lies before the start and prepends.
INSTANTIATE_TEST_SUITE_P(Cases, PMStringInsertTest,
                         testing::Values(InsertCase{0, u"XYabc"}, InsertCase{1, u"aXYbc"},
                                         InsertCase{3, u"abcXY"}, InsertCase{10, u"abcXY"},
                                         InsertCase{-1, u"XYabc"}));

struct AppendNumberCase {
    int32 number;
    const char16_t* expected;
};

class PMStringAppendNumberTest : public testing::TestWithParam<AppendNumberCase> {};

TEST_P(PMStringAppendNumberTest, AppendsTheDecimalNumber) {
    PMString text(u"n=");
    text.AppendNumber(GetParam().number);
    EXPECT_EQ(text.GetUTF16(), GetParam().expected);
}

// INT32_MIN is included because its magnitude does not fit in an int32.
INSTANTIATE_TEST_SUITE_P(Cases, PMStringAppendNumberTest,
                         testing::Values(AppendNumberCase{0, u"n=0"}, AppendNumberCase{1234, u"n=1234"},
                                         AppendNumberCase{-7, u"n=-7"},
                                         AppendNumberCase{INT32_MAX, u"n=2147483647"},
                                         AppendNumberCase{INT32_MIN, u"n=-2147483648"}));

TEST(PMStringAppendTest, AppendsTextCStringsAndSingleUnits) {
    PMString text;
    text.Append(PMString(u"a"));
    // The C string is taken as UTF-8, so the bytes C3 A9 become the single unit U+00E9.
    text.Append("b\xC3\xA9");
    text.Append(u'\u2029');
    // A null C string appends nothing and does not fail.
    text.Append(static_cast<const char*>(nullptr));
    EXPECT_EQ(text.GetUTF16(), u"ab\u00E9\u2029");
}

} // namespace
