/*
 * Tests the key-string helpers against the small string table that TranslationsFixture loads.
 * MakeKeyString looks up a key, fills its ^1 to ^9 placeholders with the given texts, and marks
 * the result untranslatable so it is not looked up again. MakeTranslated looks a key up at once.
 * MakeUntranslatable wraps literal text so that Translate leaves it as it is, for every input form
 * it accepts.
 */
#include "framework/text/KeyStrings.h"
#include "sdk/text/WideString.h"
#include "tests/framework/text/TranslationsFixture.h"

#include <functional>
#include <string>

namespace {

// Digits are made untranslatable so that they go in as they are rather than being looked up as
// keys.
PMString Digit(int iDigit) {
    return MakeUntranslatable(std::to_string(iDigit).c_str());
}

TEST_F(TranslationsFixture, MakeKeyStringTranslatesTheKeyAndFillsItsPlaceholders) {
    const PMString text = MakeKeyString("kFound", Digit(3), Digit(7));
    // kFound is "Found ^1 of ^2 (^^)": ^1 and ^2 take 3 and 7, and the doubled caret becomes one
    // caret.
    EXPECT_EQ(text.GetUTF16(), u"Found 3 of 7 (^)");
    EXPECT_FALSE(text.IsTranslatable());
}

TEST_F(TranslationsFixture, MakeKeyStringOfAnUnknownKeyKeepsTheKey) {
    // With no table entry, the key itself serves as the template, so its ^1 is still filled and
    // "kUnknown^1" becomes "kUnknown1".
    EXPECT_EQ(MakeKeyString("kUnknown^1", Digit(1)).GetUTF16(), u"kUnknown1");
}

TEST_F(TranslationsFixture, EachMakeKeyStringOverloadFillsItsParametersAndEmptiesTheRest) {
    struct Overload {
        std::function<PMString()> make;
        std::u16string expected;
    };
    // kAll is ^1 through ^9 back to back, so the expected text shows exactly which parameters each
    // overload fills; for example, four digits give "1234" and ^5 to ^9 come out empty.
    const Overload overloads[] = {
        {[] {
             return MakeKeyString("kAll", Digit(1), Digit(2), Digit(3), Digit(4), Digit(5), Digit(6),
                                  Digit(7), Digit(8), Digit(9));
         },
         u"123456789"},
        {[] { return MakeKeyString("kAll", Digit(1), Digit(2), Digit(3), Digit(4)); }, u"1234"},
        {[] { return MakeKeyString("kAll", Digit(1), Digit(2), Digit(3)); }, u"123"},
        {[] { return MakeKeyString("kAll", Digit(1), Digit(2)); }, u"12"},
        {[] { return MakeKeyString("kAll", Digit(1)); }, u"1"},
    };
    for (const Overload& overload : overloads) {
        // The expected texts are all ASCII, so copying each char16_t into a char gives a readable
        // label for a failing overload.
        SCOPED_TRACE(std::string(overload.expected.begin(), overload.expected.end()));
        const PMString text = overload.make();
        EXPECT_EQ(text.GetUTF16(), overload.expected);
        EXPECT_FALSE(text.IsTranslatable());
    }
}

TEST_F(TranslationsFixture, MakeKeyStringKeepsACaretAtTheEndOfTheTranslation) {
    // kCaret is "x^": a caret with nothing after it is kept.
    EXPECT_EQ(MakeKeyString("kCaret", Digit(1)).GetUTF16(), u"x^");
}

TEST_F(TranslationsFixture, MakeTranslatedTranslatesAtOnce) {
    const PMString text = MakeTranslated("kWord");
    EXPECT_EQ(text.GetUTF16(), u"Word");
    // An unknown key comes back as the key itself rather than as an empty text.
    EXPECT_TRUE(text.HasTranslated());
    EXPECT_EQ(MakeTranslated("kNoSuchKey").GetUTF16(), u"kNoSuchKey");
}

TEST_F(TranslationsFixture, MakeUntranslatableTextsAreNeverTranslated) {
    PMString texts[] = {MakeUntranslatable("kWord"), MakeUntranslatable(u"kWord"),
                        MakeUntranslatable(WideString(U"kWord"))};
    for (PMString& text : texts) {
        EXPECT_FALSE(text.IsTranslatable());
        // Translate is called explicitly and still changes nothing, although "kWord" is a key in
        // the table.
        text.Translate();
        EXPECT_EQ(text.GetUTF16(), u"kWord");
    }
}

TEST_F(TranslationsFixture, MakeUntranslatableKeepsEveryCharacter) {
    // The UTF-8 input holds a two-byte and a four-byte sequence; the result must hold U+00E9 and
    // the surrogate pair of U+1F600.
    EXPECT_EQ(MakeUntranslatable("caf\xC3\xA9 \xF0\x9F\x98\x80").GetUTF16(), u"caf\u00E9 \U0001F600");
    EXPECT_EQ(MakeUntranslatable(WideString(U"\U0001F600")).GetUTF16(), u"\U0001F600");
    EXPECT_TRUE(MakeUntranslatable("").IsEmpty());
}

} // namespace
