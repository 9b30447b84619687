/*
 * Tests StraightenDoubleQuotes, which turns typographic double quotes into ASCII ones in place and
 * keeps the text's translation flags. It also tests ReplaceLineBreaks, which returns an
 * untranslatable copy with each line break replaced by one given character and leaves its source
 * unchanged.
 */
#include "framework/text/TextConversions.h"

#include <gtest/gtest.h>

namespace {

TEST(StraightenDoubleQuotesTest, TypographicDoubleQuotesBecomeASCIISingleQuotesStay) {
    PMString text(u"\u201CHi\u201D, \u201Elow\u201C, \u2018single\u2019");
    StraightenDoubleQuotes(text);
    // Both the low-9 quote U+201E and U+201C become ", while the single quotes U+2018 and U+2019
    // stay.
    EXPECT_EQ(text.GetUTF16(), u"\"Hi\", \"low\", \u2018single\u2019");
}

TEST(StraightenDoubleQuotesTest, KeepsTheTranslationFlags) {
    PMString key(u"\u201Ckey\u201D");
    StraightenDoubleQuotes(key);
    EXPECT_TRUE(key.IsTranslatable());
    EXPECT_FALSE(key.HasTranslated());

    PMString shown(u"\u201Cshown\u201D");
    shown.SetTranslatable(kFalse);
    shown.SetTranslated();
    StraightenDoubleQuotes(shown);
    EXPECT_FALSE(shown.IsTranslatable());
    EXPECT_TRUE(shown.HasTranslated());
}

TEST(ReplaceLineBreaksTest, EveryKindOfBreakBecomesTheReplacement) {
    const PMString text(u"a\nb\rc\u2028d\u2029e\r\n");
    const PMString result = ReplaceLineBreaks(text, u' ');
    // \r\n counts as two breaks, so "e\r\n" ends in two spaces.
    EXPECT_EQ(result.GetUTF16(), u"a b c d e  ");
    EXPECT_FALSE(result.IsTranslatable());
    EXPECT_EQ(text.GetUTF16(), u"a\nb\rc\u2028d\u2029e\r\n");
}

TEST(QuotesAndLineBreaksTest, EmptyTextStaysEmpty) {
    PMString text;
    StraightenDoubleQuotes(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(ReplaceLineBreaks(PMString(), u'|').IsEmpty());
}

} // namespace
