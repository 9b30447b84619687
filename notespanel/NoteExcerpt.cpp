// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/NoteExcerpt.h"

#include "framework/failure/BugAlert.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/PanelObserverTag.h"
#include "sdk/notes/INoteText.h"
#include "sdk/text/PMString.h"
#include "sdk/text/TextChars.h"
#include "sdk/text/TextIterator.h"

namespace {

constexpr int32 kExcerptLimit = 250;
constexpr char32_t kLastBlankLike = 0x20;

void AppendScalar(std::u16string& ioText, char32_t iCharacter) {
    if (iCharacter < 0x10000) {
        ioText.push_back(static_cast<char16_t>(iCharacter));
        return;
    }
    const char32_t offset = iCharacter - 0x10000;
    ioText.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    ioText.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

} // namespace

PMString MakeNoteExcerpt(const ITextModel* iTextModelP, int32 iStart, int32 iLength) {
    std::u16string excerpt;
    excerpt.reserve(static_cast<std::size_t>(iLength <= kExcerptLimit ? iLength : kExcerptLimit + 5));
    // The limit counts characters, not UTF-16 units: a character beyond the basic plane is one.
    int32 characters = 0;
    bool pendingBlank = false;
    TextIterator character(iTextModelP, iStart);
    for (int32 i = 0; i < iLength; ++i, ++character) {
        const char32_t c = *character;
        if (c <= kLastBlankLike) {
            pendingBlank = true;
        } else if (UnicodeClass::IsIgnoredCharacter(c, 1)) {
            continue;
        } else if (TextChar::IsK2SpecificChar(c)) {
            pendingBlank = true;
        } else if (characters < kExcerptLimit) {
            if (pendingBlank && characters > 0) {
                excerpt.push_back(u' ');
                ++characters;
            }
            pendingBlank = false;
            AppendScalar(excerpt, c);
            ++characters;
        } else {
            excerpt.append(u"...");
            break;
        }
    }
    PMString text(excerpt.c_str());
    text.SetTranslatable(kFalse);
    return text;
}

void BuildNoteExcerpt(const UIDRef& iNote, PMString& oExcerpt) {
    const InterfacePtr<INoteText> noteText = InstantiateObject<INoteText>(iNote);
    if (!noteText)
        FailBug(kPanelObserverTag, 242);
    const InterfacePtr<ITextModel> textModel(noteText->QueryTextModel());
    if (!textModel)
        FailBug(kPanelObserverTag, 245);
    const int32 length = noteText->GetTextLength();
    if (length < 1)
        return;
    oExcerpt = MakeNoteExcerpt(textModel.get(), noteText->GetTextStart(), length);
}
