/*
 * Rewrites single characters of a text through one shared mapping pass. Typographic double quotes
 * become straight ones, and line-break characters become a chosen replacement.
 */
#include "framework/text/QuotesAndLineBreaks.h"

namespace {

// The text with each character passed through iMap; the flags stay those of the text.
template <class Map> void MapCharacters(PMString& ioText, Map iMap) {
    PMString mapped;
    for (int32 i = 0; i < ioText.CharCount(); ++i)
        mapped.Append(iMap(ioText[i]));
    ioText.Clear();
    ioText.Append(mapped);
}

} // namespace

void StraightenDoubleQuotes(PMString& ioText) {
    MapCharacters(ioText, [](char16_t iCharacter) {
        const bool typographic =
            iCharacter == u'\u201C' || iCharacter == u'\u201D' || iCharacter == u'\u201E';
        return typographic ? u'"' : iCharacter;
    });
}

PMString ReplaceLineBreaks(const PMString& iText, char16_t iReplacement) {
    PMString result(iText);
    // Each break character is mapped on its own, so "a\r\nb" with a space gives "a  b", with two
    // spaces.
    MapCharacters(result, [iReplacement](char16_t iCharacter) {
        const bool lineBreak =
            iCharacter == u'\n' || iCharacter == u'\r' || iCharacter == u'\u2028' || iCharacter == u'\u2029';
        return lineBreak ? iReplacement : iCharacter;
    });
    // Unlike StraightenDoubleQuotes, the copy is marked untranslatable.
    result.SetTranslatable(kFalse);
    return result;
}
