/*
 * Checks MakeNoteExcerpt, which reads a range of a story's text through ITextModel and makes a
 * single untranslatable line of it: runs of white space, including the host's own marker
 * characters, become one blank with none at the ends, ignorable characters are dropped, and the
 * text stops at 250 characters followed by dots. TextOf gives the excerpt a fixed text to read.
 */
#include "notespanel/NoteExcerpt.h"

#include "sdk/text/ITextModel.h"
#include "sdk/text/PMString.h"
#include "sdk/text/TextChars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A story's text as the excerpt reads it: one character at a time.
class TextOf : public ITextModel {
public:
    explicit TextOf(std::u32string iText) : mText(std::move(iText)) {}
    // No reference counting and no other interfaces: each TextOf lives on the stack for one call.
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    int32 TotalLength() const override { return static_cast<int32>(mText.size()); }
    // Outside the text it answers 0 rather than reading past the end.
    char32_t GetChar(int32 iIndex) const override {
        return iIndex >= 0 && iIndex < TotalLength() ? mText[static_cast<std::size_t>(iIndex)] : 0;
    }

private:
    std::u32string mText;
};

std::u16string ExcerptOf(const std::u32string& iText) {
    const TextOf text(iText);
    return MakeNoteExcerpt(&text, 0, text.TotalLength()).GetUTF16();
}

TEST(NoteExcerptTest, MakesOneLineOfTheNotesText) {
    const std::u32string letters300(300, U'x');
    const std::u32string faces300 = [] {
        std::u32string faces;
        for (int i = 0; i < 300; ++i)
            faces += U'\U0001F600';
        return faces;
    }();
    struct Case {
        const char* what;
        std::u32string text;
        std::u16string excerpt;
    };
    // Limits are in characters, not UTF-16 units: 300 faces give 250 faces, each two units, then
    // the dots. A blank counted as the 250th character still lets "y" in before the dots, giving
    // 251.
    const std::vector<Case> cases = {
        {"blanks and line breaks become one blank, none at the ends", U"  Hello\n\n  world  ",
         u"Hello world"},
        {"only white space", U" \t\r\n ", u""},
        {"the host's own characters count as white space",
         std::u32string(U"a") + kTextChar_ObjectAnchor + U"b" + kTextChar_NoteEnd, u"a b"},
        {"ignorable characters are dropped without a blank", U"a\u200Bb\uFEFFc d", u"abc d"},
        {"an ignorable character between blanks keeps one blank", U"a \u200B b", u"a b"},
        {"300 letters: the first 250 and the dots once", letters300, std::u16string(250, u'x') + u"..."},
        {"exactly 250 letters: no dots", std::u32string(250, U'x'), std::u16string(250, u'x')},
        {"a blank that ends at 250 still lets the next character in", std::u32string(249, U'x') + U" yz",
         std::u16string(249, u'x') + u" y..."},
        {"characters beyond the basic plane count once each", faces300,
         [] {
             std::u16string faces;
             for (int i = 0; i < 250; ++i)
                 faces += u"\U0001F600";
             return faces + u"...";
         }()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ExcerptOf(test.text), test.excerpt);
    }
}

TEST(NoteExcerptTest, ReadsOnlyTheNotesRangeAndIsUntranslatable) {
    const TextOf text(U"before|note text|after");
    // Reads from index 7 for 9 characters, exactly "note text", leaving out the text around it.
    const PMString excerpt = MakeNoteExcerpt(&text, 7, 9);
    EXPECT_EQ(excerpt.GetUTF16(), u"note text");
    EXPECT_FALSE(excerpt.IsTranslatable());
}

} // namespace
