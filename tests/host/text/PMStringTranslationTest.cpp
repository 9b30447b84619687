/*
 * Tests when PMString looks up its text in the host's string table and which flags record that.
 * Each test runs with a table that maps two keys, installed for the test's lifetime by the fixture
 * member. Text built from a C string starts as an untranslated key, Translate replaces it with the
 * table's entry at most once, and an unknown key counts as translated but keeps its text.
 * Untranslatable text is never changed, SetKey resets both flags, and editing keeps them.
 */
#include "sdk/text/PMString.h"
#include "tests/host/text/TranslationTableScope.h"

#include <gtest/gtest.h>

namespace {

class PMStringTranslationTest : public testing::Test {
protected:
    // The scope holds the table for each test, so the entries added in one test are set up anew
    // for the next.
    TranslationTableScope mTable{{"kGreeting", "Hello"}, {"kOther", "Other"}};
};

TEST_F(PMStringTranslationTest, TextFromACStringIsAnUntranslatedKey) {
    const PMString text("kGreeting");
    EXPECT_EQ(text.GetUTF16(), u"kGreeting");
    EXPECT_TRUE(text.IsTranslatable());
    EXPECT_FALSE(text.HasTranslated());
}

TEST_F(PMStringTranslationTest, TranslateTurnsAKnownKeyIntoItsTranslationOnce) {
    PMString text("kGreeting");
    text.Translate();
    EXPECT_EQ(text.GetUTF16(), u"Hello");
    EXPECT_TRUE(text.HasTranslated());

    // The translation happens to be a key as well: translated text is never looked up again.
    host::StringTable::Add("Hello", "Bonjour");
    text.Translate();
    EXPECT_EQ(text.GetUTF16(), u"Hello");
}

TEST_F(PMStringTranslationTest, AnUnknownKeyStaysAsItIsButCountsAsTranslated) {
    PMString text("no such key");
    // The lookup finds no entry, yet the text is marked translated, so it is not looked up again.
    text.Translate();
    EXPECT_EQ(text.GetUTF16(), u"no such key");
    EXPECT_TRUE(text.HasTranslated());
}

TEST_F(PMStringTranslationTest, UntranslatableTextIsLeftAlone) {
    PMString text("kGreeting");
    text.SetTranslatable(kFalse);
    text.Translate();
    EXPECT_EQ(text.GetUTF16(), u"kGreeting");
    EXPECT_FALSE(text.HasTranslated());
}

TEST_F(PMStringTranslationTest, TranslateDuringCallTranslatesAtConstruction) {
    const PMString text("kGreeting", PMString::kTranslateDuringCall);
    EXPECT_EQ(text.GetUTF16(), u"Hello");
    EXPECT_TRUE(text.HasTranslated());
}

TEST_F(PMStringTranslationTest, SetKeyStartsOverAsAFreshKey) {
    PMString text("kGreeting", PMString::kTranslateDuringCall);
    // The flags are changed first so that SetKey can be seen to reset them to a fresh key's.
    text.SetTranslatable(kFalse);

    text.SetKey("kOther", PMString::kDontTranslateDuringCall);
    EXPECT_EQ(text.GetUTF16(), u"kOther");
    EXPECT_TRUE(text.IsTranslatable());
    EXPECT_FALSE(text.HasTranslated());

    text.SetKey("kOther", PMString::kTranslateDuringCall);
    EXPECT_EQ(text.GetUTF16(), u"Other");
    EXPECT_TRUE(text.HasTranslated());
}

TEST_F(PMStringTranslationTest, EditingKeepsTheFlags) {
    PMString text("kGreeting", PMString::kTranslateDuringCall);
    text.SetTranslatable(kFalse);
    // The appended text joins the translation, and both flags stay as they were before the edit.
    text.Append(", world");
    EXPECT_EQ(text.GetUTF16(), u"Hello, world");
    EXPECT_FALSE(text.IsTranslatable());
    EXPECT_TRUE(text.HasTranslated());
}

TEST(PMStringNullStringTest, IsEmpty) {
    EXPECT_TRUE(kNullString.IsEmpty());
}

} // namespace
