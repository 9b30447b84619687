/*
 * Checks the conversions between UTF-8, UTF-16 and code points through PMString, WideString,
 * StringUtils and the host's free functions. Valid texts must survive every round trip unchanged,
 * including an embedded NUL and a character beyond the BMP. Broken UTF-8, lone surrogates and
 * values past U+10FFFF must each become U+FFFD. The last tests pin down range and null handling: a
 * UTF-8 range stops at its end pointer and replaces the destination's old contents, and null
 * pointers give empty texts.
 */
#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/PMString.h"
#include "sdk/text/StringUtils.h"
#include "sdk/text/WideString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoundTripCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    std::u32string codePoints;
};

class UTF8RoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(UTF8RoundTripTest, PMStringAndWideStringKeepEveryCharacter) {
    const RoundTripCase& c = GetParam();

    PMString text;
    // The EmbeddedNul case needs this conversion to go by the string's length rather than stop at
    // the NUL.
    text.SetUTF8String(c.utf8);
    EXPECT_EQ(text.GetUTF16(), c.utf16);
    EXPECT_EQ(text.GetUTF8String(), c.utf8);

    WideString wide;
    StringUtils::ConvertUTF8RangeToWideString(c.utf8.data(), c.utf8.data() + c.utf8.size(), wide);
    EXPECT_EQ(wide.GetCodePoints(), c.codePoints);
    EXPECT_EQ(wide.GetUTF16(), c.utf16);
    // Starts non-empty, so the check below also proves the conversion replaces its output rather
    // than appending to it.
    std::string back = "left over";
    StringUtils::ConvertWideStringToUTF8(wide, back);
    EXPECT_EQ(back, c.utf8);

    EXPECT_EQ(WideString(text).GetCodePoints(), c.codePoints);
    EXPECT_EQ(PMString(wide).GetUTF16(), c.utf16);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UTF8RoundTripTest,
    testing::Values(RoundTripCase{"Empty", "", u"", U""}, RoundTripCase{"Ascii", "Notes", u"Notes", U"Notes"},
                    RoundTripCase{"Accents", "caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00E9 \u20AC",
                                  U"caf\u00E9 \u20AC"},
                    RoundTripCase{"BeyondTheBMP", "a\xF0\x9F\x98\x80z", u"a\U0001F600z", U"a\U0001F600z"},
                    RoundTripCase{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3),
                                  std::u32string(U"a\0b", 3)}),
    [](const testing::TestParamInfo<RoundTripCase>& i) { return std::string(i.param.name); });

struct InvalidUTF8Case {
    const char* name;
    std::string utf8;
    std::u16string expected;
};

class InvalidUTF8Test : public testing::TestWithParam<InvalidUTF8Case> {};

TEST_P(InvalidUTF8Test, EachBrokenSequenceBecomesAReplacementCharacter) {
    const InvalidUTF8Case& c = GetParam();
    PMString text;
    text.SetUTF8String(c.utf8);
    EXPECT_EQ(text.GetUTF16(), c.expected);
    // The C-string constructor must agree with SetUTF8String; none of these inputs holds a NUL, so
    // c_str() loses nothing.
    EXPECT_EQ(PMString(c.utf8.c_str()).GetUTF16(), c.expected);

    WideString wide;
    StringUtils::ConvertUTF8RangeToWideString(c.utf8.data(), c.utf8.data() + c.utf8.size(), wide);
    EXPECT_EQ(wide.GetUTF16(), c.expected);
}

// A three-byte sequence cut off at the end gives one U+FFFD, while the encoded surrogate ED A0 80
// is rejected byte by byte and gives three.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InvalidUTF8Test,
    testing::Values(InvalidUTF8Case{"StrayByte",
                                    "a\xFF"
                                    "b",
                                    u"a\uFFFDb"},
                    InvalidUTF8Case{"LoneContinuation", "\x80", u"\uFFFD"},
                    InvalidUTF8Case{"TruncatedAtTheEnd", "ab\xE2\x82", u"ab\uFFFD"},
                    InvalidUTF8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<InvalidUTF8Case>& i) { return std::string(i.param.name); });

TEST(UnicodeConversionTest, LoneSurrogatesAndInvalidCodePointsBecomeReplacementCharacters) {
    // 0xD83D is a high surrogate with no low surrogate after it, so it cannot be paired.
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(PMString(loneHigh).GetUTF8String(), "a\xEF\xBF\xBD"
                                                  "b");
    EXPECT_EQ(WideString(loneHigh).GetCodePoints(), U"a\uFFFDb");
    EXPECT_EQ(WideString(std::u32string{U'a', 0x110000}).GetUTF16(), u"a\uFFFD");
    // 0x110000 is one past the last code point and 0xD800 is a surrogate, so neither can be
    // encoded; U+1F44D after them still comes through intact.
    EXPECT_EQ(host::CodePointsToUTF8(std::u32string{U'a', 0x110000, 0xD800, U'\U0001F44D'}),
              "a\uFFFD\uFFFD\U0001F44D");
}

TEST(UnicodeConversionTest, UTF8GivesTheCodePointsThatUTF16Gives) {
    // The broken inputs are included too, so both paths must replace errors in the same places.
    for (const std::string utf8 : {"", "plain", "Zo\xC3\xAB \xF0\x9F\x98\x80",
                                   "a\xFF"
                                   "b",
                                   "ab\xE2\x82", "\xED\xA0\x80"})
        EXPECT_EQ(host::UTF8ToCodePoints(utf8), host::UTF16ToCodePoints(host::UTF8ToUTF16(utf8))) << utf8;
    EXPECT_EQ(host::UTF8ToCodePoints("Zo\xC3\xAB \xF0\x9F\x98\x80"), U"Zoë 😀");
}

TEST(UnicodeConversionTest, AUTF8RangeReadsNoFurtherThanItsEndAndReplacesTheDestination) {
    const std::string source = "abc";
    WideString wide(U"old");
    // The end pointer is data()+2, so the 'c' is never read, and the earlier contents are gone.
    StringUtils::ConvertUTF8RangeToWideString(source.data(), source.data() + 2, wide);
    EXPECT_EQ(wide.GetCodePoints(), U"ab");
    StringUtils::ConvertUTF8RangeToWideString(nullptr, nullptr, wide);
    EXPECT_TRUE(wide.empty());
}

TEST(UnicodeConversionTest, NullCStringsGiveEmptyTexts) {
    EXPECT_TRUE(PMString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(PMString(static_cast<const char16_t*>(nullptr)).IsEmpty());
    EXPECT_TRUE(WideString(static_cast<const char16_t*>(nullptr)).empty());
}

} // namespace
