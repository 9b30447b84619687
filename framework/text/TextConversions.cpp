/*
 * Gathers the plain-text rewrites: replace-all on UTF-8 and on code points, per-character mapping
 * for quotes and line breaks, case-blind comparison, and conversions between wide text and UTF-8.
 * The conversions run the replace-all helpers after the encoding step. The comparison folds both
 * texts with FoldCase, then compares their code points.
 */
#include "framework/text/TextConversions.h"

#include "sdk/text/StringUtils.h"
#include "sdk/text/WideString.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

void CheckStart(int32 iStart, int32 iLength, const char* iFunction) {
    if (iStart < 0 || iStart > iLength)
        throw std::out_of_range(std::string(iFunction) + ": start position outside the text");
}

} // namespace

std::string ReplaceAllUTF8(const std::string& iSource, int32 iStart, const std::string& iSearch,
                           const std::string& iReplacement) {
    CheckStart(iStart, static_cast<int32>(std::min<std::size_t>(iSource.size(), INT32_MAX)),
               "ReplaceAllUTF8");
    if (iSearch.empty())
        return iSource;
    // Copies the part before the start untouched; with a start of 0 this part is empty.
    std::string result(iSource, 0, static_cast<std::size_t>(iStart));
    std::size_t position = static_cast<std::size_t>(iStart);
    for (std::size_t found = iSource.find(iSearch, position); found != std::string::npos;
         found = iSource.find(iSearch, position)) {
        result.append(iSource, position, found - position);
        result += iReplacement;
        position = found + iSearch.size();
    }
    result.append(iSource, position);
    return result;
}

WideString ReplaceAllWide(const WideString& iSource, int32 iStart, const WideString& iSearch,
                          const WideString& iReplacement) {
    CheckStart(iStart, iSource.CharCount(), "ReplaceAllWide");
    if (iSearch.empty())
        return iSource;
    std::vector<int32> occurrences;
    // All positions are found on the unchanged source before any replacement is made, so a
    // replacement that contains the search text is never matched again.
    for (int32 found = iSource.IndexOf(iSearch, iStart); found >= 0;
         found = iSource.IndexOf(iSearch, found + iSearch.CharCount()))
        occurrences.push_back(found);
    // From the last to the first, so that the positions still to come stay where they were found.
    WideString result(iSource);
    for (auto occurrence = occurrences.rbegin(); occurrence != occurrences.rend(); ++occurrence)
        result.replace(*occurrence, iSearch.CharCount(), iReplacement);
    return result;
}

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
    MapCharacters(result, [iReplacement](char16_t iCharacter) {
        const bool lineBreak =
            iCharacter == u'\n' || iCharacter == u'\r' || iCharacter == u'\u2028' || iCharacter == u'\u2029';
        // Each break character is replaced on its own, so a CR LF pair gives two replacements.
        return lineBreak ? iReplacement : iCharacter;
    });
    result.SetTranslatable(kFalse);
    return result;
}

std::u32string FoldCase(const WideString& iText) {
    const std::u32string& codePoints = iText.GetCodePoints();
    // Most names are ASCII, whose full lower case is the letters' own: no trip through the host's Unicode
    // case mapping for them.
    if (std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return c < 0x80; })) {
        std::u32string lowered(codePoints);
        // Only A to Z move, by the fixed distance between the two cases; every other ASCII code
        // point stays as it is.
        for (char32_t& c : lowered) {
            if (c >= U'A' && c <= U'Z')
                c += U'a' - U'A';
        }
        return lowered;
    }
    WideString lowered(iText);
    // A single non-ASCII code point sends the whole text through WideString::ToLower, on a copy,
    // so iText is left unchanged.
    lowered.ToLower();
    return lowered.GetCodePoints();
}

int32 CompareNoCase(const WideString& iA, const WideString& iB) {
    // Folds both texts on every call: "Abc" against "abd" compares "abc" with "abd" and gives a
    // negative result.
    return CompareCodePoints(FoldCase(iA), FoldCase(iB));
}

std::string ToUTF8(const PMString& iText) {
    return iText.GetUTF8String();
}

std::string WideToUTF8WithNewlines(const WideString& iText) {
    std::string utf8;
    StringUtils::ConvertWideStringToUTF8(iText, utf8);
    return ReplaceAllUTF8(utf8, 0, "\xE2\x80\xA9", "\n");
}

WideString UTF8ToWideWithNewlines(const std::string& iUTF8) {
    WideString text;
    StringUtils::ConvertUTF8RangeToWideString(iUTF8.data(), iUTF8.data() + iUTF8.size(), text);
    // Decodes the whole byte range, then turns each U+2029 paragraph separator into a line feed.
    return ReplaceAllWide(text, 0, WideString(U"\u2029"), WideString(U"\n"));
}
