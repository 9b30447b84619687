/*
 * Tests the placeholder helpers: ReplaceApplicationName puts the host's application name in place
 * of each ^A, and ReplaceProductName puts the product's name in place of each ^P. The
 * parameterised fixture sets the name to "Writer" after the base setup. It then runs cases for
 * repeated, adjacent and caret-adjacent placeholders, lower case and empty text. Other tests check
 * that a replacement marks the text untranslatable, that a name containing ^A is not expanded
 * again, and that with the session ended the placeholders vanish.
 */
#include "framework/text/PlaceholderNames.h"
#include "tests/support/HostFixture.h"

#include <string>

namespace {

struct PlaceholderCase {
    const char* name;
    std::u16string text;
    std::u16string expected;
};

class ReplaceApplicationNameTest : public HostFixture, public testing::WithParamInterface<PlaceholderCase> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The base setup runs first; every test in this fixture then sees "Writer" unless it sets
        // another name.
        TheHost().SetApplicationName(u"Writer");
    }
};

TEST_P(ReplaceApplicationNameTest, PutsTheApplicationsNameInPlaceOfEachPlaceholder) {
    PMString text(GetParam().text.c_str());
    ReplaceApplicationName(text);
    EXPECT_EQ(text.GetUTF16(), GetParam().expected);
}

// NotFormedByTheRemoval: in "^^AA" only the ^A at index 1 is a placeholder. Replacing it leaves a
// "^" and an "A" that would form a new ^A only if the result were scanned again.
INSTANTIATE_TEST_SUITE_P(Texts, ReplaceApplicationNameTest,
                         testing::Values(PlaceholderCase{"Twice", u"^A and ^A", u"Writer and Writer"},
                                         PlaceholderCase{"Adjacent", u"^A^A", u"WriterWriter"},
                                         PlaceholderCase{"NotFormedByTheRemoval", u"^^AA", u"^WriterA"},
                                         PlaceholderCase{"LowerCaseIsNoPlaceholder", u"^a", u"^a"},
                                         PlaceholderCase{"Empty", u"", u""}),
                         [](const testing::TestParamInfo<PlaceholderCase>& i) {
                             // The case's name becomes the test's name, so it must be a valid
                             // gtest identifier.
                             return std::string(i.param.name);
                         });

TEST_F(ReplaceApplicationNameTest, ATextWithANameIsUntranslatableOneWithoutKeepsItsFlag) {
    PMString named(u"^A");
    ReplaceApplicationName(named);
    EXPECT_FALSE(named.IsTranslatable());

    PMString plain(u"kKey");
    ReplaceApplicationName(plain);
    EXPECT_TRUE(plain.IsTranslatable());
}

TEST_F(ReplaceApplicationNameTest, ANameHoldingThePlaceholderIsNotExpandedAgain) {
    // The name itself holds ^A; each placeholder is replaced once, and the inserted copies are not
    // searched.
    TheHost().SetApplicationName(u"<^A>");
    PMString text(u"^A|^A");
    ReplaceApplicationName(text);
    EXPECT_EQ(text.GetUTF16(), u"<^A>|<^A>");
}

TEST_F(ReplaceApplicationNameTest, WithoutASessionThePlaceholdersVanish) {
    // With the session ended there is no name, so each ^A is replaced by nothing.
    TheHost().EndSession();
    PMString text(u"[^A] [^A]");
    ReplaceApplicationName(text);
    EXPECT_EQ(text.GetUTF16(), u"[] []");
}

TEST(ReplaceProductNameTest, PutsTheProductsNameInPlaceOfEachPlaceholder) {
    PMString text(u"^P/^P^p");
    ReplaceProductName(text);
    // Lower-case ^p is no placeholder and stays.
    EXPECT_EQ(text.GetUTF16(), u"Quillary/Quillary^p");
    EXPECT_FALSE(text.IsTranslatable());
}

TEST(ReplaceProductNameTest, LeavesATextWithoutPlaceholderAlone) {
    PMString text(u"kKey");
    ReplaceProductName(text);
    EXPECT_EQ(text.GetUTF16(), u"kKey");
    EXPECT_TRUE(text.IsTranslatable());

    PMString empty;
    ReplaceProductName(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

} // namespace
