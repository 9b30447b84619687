/*
 * Tests PMString's ordering and number formatting. Compare returns -1, 0 or 1 by Unicode code
 * point, with or without case. AsNumber replaces the text with a whole number, or with a real
 * limited to a number of decimals, optionally rounded and optionally keeping trailing zeros. Each
 * case is checked in a loop, and the streamed message names the inputs of the case that failed.
 */
#include "sdk/text/PMString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PMStringCompareTest, OrdersByCodePointWithOrWithoutCase) {
    struct Case {
        const char16_t* text;
        bool16 caseSensitive;
        const char16_t* other;
        int32 order;
    };
    for (Case each : {
             // Without case, ß matches "SS", so "Straße" equals "STRASSE". With case, "alpha"
             // sorts after "Alpha" because 'a' comes after 'A', and "ab" sorts after its prefix
             // "a".
             Case{u"Alpha", kFalse, u"beta", -1},
             Case{u"Alpha", kTrue, u"beta", -1},
             Case{u"alpha", kFalse, u"Alpha", 0},
             Case{u"alpha", kTrue, u"Alpha", 1},
             Case{u"beta", kTrue, u"Alpha", 1},
             Case{u"Stra\u00DFe", kFalse, u"STRASSE", 0},
             Case{u"", kFalse, u"a", -1},
             Case{u"", kTrue, u"", 0},
             Case{u"ab", kTrue, u"a", 1},
             // By code point, not by UTF-16 unit: U+FF5E sorts before U+1F600 (units D83D DE00).
             Case{u"\uFF5E", kTrue, u"\U0001F600", -1},
             Case{u"\U0001F600", kFalse, u"\uFF5E", 1},
         }) {
        EXPECT_EQ(PMString(each.text).Compare(each.caseSensitive, PMString(each.other)), each.order)
            << PMString(each.text).GetUTF8String() << " / " << PMString(each.other).GetUTF8String()
            << " case-sensitive " << each.caseSensitive;
    }
}

// A text marked untranslatable shows that AsNumber changes only the characters.
TEST(PMStringAsNumberTest, WritesWholeNumbers) {
    PMString text("old text");
    text.SetTranslatable(kFalse);
    text.AsNumber(-1234);
    EXPECT_EQ(text.GetUTF8String(), "-1234");
    EXPECT_EQ(text.IsTranslatable(), kFalse) << "the flags stay";
    text.AsNumber(std::numeric_limits<int32>::min());
    EXPECT_EQ(text.GetUTF8String(), "-2147483648");
}

TEST(PMStringAsNumberTest, WritesRealsWithTheDecimalsAsked) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double number;
        int32 decimals;
        bool16 round;
        bool16 trailingZeros;
        const char* text;
    };
    for (Case each : {
             // Without rounding, the digits past the last decimal are cut, so 5.25 gives 5.2. With
             // rounding it gives 5.3, and 2.675 gives 2.68 even though the nearest double lies
             // just below 2.675. 9.96 rounds up to 10, and its trailing zero is dropped unless
             // asked for. -0.04 rounds to "0" with no minus sign. Negative decimals act as 0, so
             // 0.5 rounds up to 1. Forty decimals stop after fifteen digits.
             Case{5.0, 1, kFalse, kFalse, "5"},
             Case{5.0, 1, kFalse, kTrue, "5.0"},
             Case{120.0, 0, kFalse, kFalse, "120"},
             Case{5.25, 1, kFalse, kFalse, "5.2"},
             Case{5.25, 1, kTrue, kFalse, "5.3"},
             Case{2.675, 2, kTrue, kFalse, "2.68"},
             Case{0.1, 3, kTrue, kTrue, "0.100"},
             Case{9.96, 1, kTrue, kFalse, "10"},
             Case{-9.96, 1, kTrue, kTrue, "-10.0"},
             Case{-0.04, 1, kTrue, kFalse, "0"},
             Case{-0.0, 2, kFalse, kTrue, "0.00"},
             Case{1e20, 1, kTrue, kFalse, "100000000000000000000"},
             Case{0.5, -3, kTrue, kFalse, "1"},
             Case{1.0 / 3.0, 40, kFalse, kFalse, "0.333333333333333"},
             Case{kInfinity, 1, kFalse, kFalse, "inf"},
             Case{-kInfinity, 1, kFalse, kFalse, "-inf"},
             Case{std::nan(""), 1, kFalse, kFalse, "nan"},
         }) {
        PMString text;
        text.AsNumber(each.number, each.decimals, each.round, each.trailingZeros);
        EXPECT_EQ(text.GetUTF8String(), each.text) << each.number << " with " << each.decimals << " decimals";
    }
}

} // namespace
