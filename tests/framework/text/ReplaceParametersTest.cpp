/*
 * Tests ReplaceParameters, which walks a text once from left to right and replaces each ^1 to ^9
 * with the matching parameter. It turns ^^ into one caret and leaves a caret before anything else
 * as it is. A translatable parameter is translated on a copy before it is inserted, and an
 * untranslatable one goes in as it is. Inserted text is not scanned again, and the result is
 * untranslatable. The shorter overloads act as if the missing parameters were empty.
 */
#include "framework/text/KeyStrings.h"
#include "tests/framework/text/TranslationsFixture.h"

#include <string>

namespace {

struct ParametersCase {
    const char* name;
    std::u16string text;
    std::u16string expected;
};

class ReplaceParametersTest : public TranslationsFixture,
                              public testing::WithParamInterface<ParametersCase> {};

// Parameter 1 is a translatable key, 2 an untranslatable text that looks like a key, 3 holds carets.
TEST_P(ReplaceParametersTest, WalksTheTextOnce) {
    PMString text(GetParam().text.c_str());
    // kNullString fills parameters 4 to 9, which is why ^4 and ^9 are replaced by nothing.
    ReplaceParameters(text, PMString("kWord"), MakeUntranslatable("kWord"), MakeUntranslatable("^1^^"),
                      kNullString, kNullString, kNullString, kNullString, kNullString, kNullString);
    EXPECT_EQ(text.GetUTF16(), GetParam().expected);
    EXPECT_FALSE(text.IsTranslatable());
}

// ThreeCaretsAndADigit: in "^^^1" the first two carets pair into one caret and the third starts
// ^1, giving "^" followed by the translation of kWord.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReplaceParametersTest,
    testing::Values(ParametersCase{"TranslatableKeyIsTranslated", u"<^1>", u"<Word>"},
                    ParametersCase{"UntranslatableIsInsertedAsItIs", u"<^2>", u"<kWord>"},
                    ParametersCase{"ParameterNotScannedAgain", u"<^3>", u"<^1^^>"},
                    ParametersCase{"MissingParameterVanishes", u"a^4b^9c", u"abc"},
                    ParametersCase{"DoubledCaret", u"^^", u"^"},
                    ParametersCase{"DoubledCaretBeforeADigit", u"^^1", u"^1"},
                    ParametersCase{"CaretBeforeZeroStays", u"^0", u"^0"},
                    ParametersCase{"CaretBeforeALetterStays", u"a^Zb^A", u"a^Zb^A"},
                    ParametersCase{"CaretAtTheEndStays", u"end^", u"end^"},
                    ParametersCase{"ThreeCaretsAndADigit", u"^^^1", u"^Word"},
                    ParametersCase{"Empty", u"", u""}),
    [](const testing::TestParamInfo<ParametersCase>& i) { return std::string(i.param.name); });

TEST_F(TranslationsFixture, ReplaceParametersShortFormsLeaveTheRestEmpty) {
    PMString two(u"^1-^2-^3");
    // The two-parameter form leaves ^3 empty, so "^1-^2-^3" gives "a-b-".
    ReplaceParameters(two, MakeUntranslatable("a"), MakeUntranslatable("b"));
    EXPECT_EQ(two.GetUTF16(), u"a-b-");

    PMString one(u"^1-^2");
    ReplaceParameters(one, MakeUntranslatable("a"));
    EXPECT_EQ(one.GetUTF16(), u"a-");
}

TEST_F(TranslationsFixture, ReplaceParametersTranslatesACopyOfTheParameter) {
    const PMString key("kWord");
    PMString text(u"^1");
    ReplaceParameters(text, key);
    EXPECT_EQ(text.GetUTF16(), u"Word");
    // The caller's parameter keeps its key and its flags; only the inserted copy was translated.
    EXPECT_EQ(key.GetUTF16(), u"kWord");
    EXPECT_FALSE(key.HasTranslated());
}

} // namespace
