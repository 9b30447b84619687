/*
 * Tests the two ReplaceAll forms, one on UTF-8 byte strings and one on WideString code points,
 * running one table of ASCII cases through both. Each replaces every non-overlapping occurrence of
 * the search text at or after a start position. The scan goes left to right and resumes after each
 * inserted replacement, so text before the start and the replacements themselves are never
 * searched. A start outside 0 to the size throws std::out_of_range, even for an empty search,
 * which otherwise changes nothing.
 */
#include "framework/text/TextConversions.h"
#include "sdk/text/WideString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// ASCII cases, so the same table holds for bytes and for code points.
struct ReplaceAllCase {
    const char* name;
    std::string source;
    int32 start;
    std::string search;
    std::string replacement;
    std::string expected;
};

WideString Wide(const std::string& iASCII) {
    // Widens each byte to one code point, which is exact only for ASCII input.
    return WideString(std::u32string(iASCII.begin(), iASCII.end()));
}

class ReplaceAllTest : public testing::TestWithParam<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrenceFromTheStart) {
    const ReplaceAllCase& c = GetParam();
    EXPECT_EQ(ReplaceAllUTF8(c.source, c.start, c.search, c.replacement), c.expected);
    EXPECT_EQ(ReplaceAllWide(Wide(c.source), c.start, Wide(c.search), Wide(c.replacement)), Wide(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    testing::Values(ReplaceAllCase{"OccurrenceAfterAFalseStart", "aab", 0, "ab", "X", "aX"},
                    ReplaceAllCase{"NoOverlap", "aaaa", 0, "aa", "b", "bb"},
                    ReplaceAllCase{"BeforeTheStartUntouched", "abcabc", 3, "abc", "X", "abcX"},
                    ReplaceAllCase{"StartAtTheEnd", "abc", 3, "c", "X", "abc"},
                    ReplaceAllCase{"ReplacementNotScannedAgain", "a.b.c", 0, ".", "..", "a..b..c"},
                    ReplaceAllCase{"Removal", "a--b--", 0, "--", "", "ab"},
                    ReplaceAllCase{"EmptySearch", "abc", 1, "", "X", "abc"},
                    ReplaceAllCase{"EmptySource", "", 0, "a", "b", ""}),
    [](const testing::TestParamInfo<ReplaceAllCase>& i) { return std::string(i.param.name); });

TEST(ReplaceAllOutOfRangeTest, AStartOutsideTheSourceThrows) {
    // 4 is one past the end of "abc"; 3, the end itself, is allowed, as StartAtTheEnd shows.
    for (const int32 start : {4, -1}) {
        SCOPED_TRACE(start);
        EXPECT_THROW(ReplaceAllUTF8("abc", start, "a", "b"), std::out_of_range);
        EXPECT_THROW(ReplaceAllUTF8("abc", start, "", "b"), std::out_of_range);
        EXPECT_THROW(ReplaceAllWide(Wide("abc"), start, Wide("a"), Wide("b")), std::out_of_range);
    }
}

TEST(ReplaceAllWideTest, PositionsCountCodePoints) {
    // Counting the emoji as one position, index 2 is the first b, so only the second "ab" is
    // replaced; counting UTF-16 units, index 2 would be the first a and both would change.
    const WideString source(U"\U0001F600ab\U0001F600ab");
    EXPECT_EQ(ReplaceAllWide(source, 2, WideString(U"ab"), WideString(U"\U0001F601")),
              WideString(U"\U0001F600ab\U0001F600\U0001F601"));
}

} // namespace
