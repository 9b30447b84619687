#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/text/PMString.h"

#include <string>

class WideString;

// Plain text rewritten: replacements, quotes and line breaks, case-blind comparison and the encodings.

// The source with every occurrence of the search at or after the start position replaced, found left to
// right without overlap; the part before the start is kept as it is. An empty search changes nothing.
// A start position before 0 or beyond the end of the source throws std::out_of_range.
std::string ReplaceAllUTF8(const std::string& iSource, int32 iStart, const std::string& iSearch,
                           const std::string& iReplacement);
// The same on code points.
WideString ReplaceAllWide(const WideString& iSource, int32 iStart, const WideString& iSearch,
                          const WideString& iReplacement);

// Typographic double quotes (U+201C, U+201D, U+201E) become the ASCII double quote; the translation flags
// stay as they are.
void StraightenDoubleQuotes(PMString& ioText);
// A copy in which every line feed, carriage return, line separator and paragraph separator is the given
// character; untranslatable.
PMString ReplaceLineBreaks(const PMString& iText, char16_t iReplacement);

// The code points of the text's full lower-case form, the one CompareNoCase compares: a list that sorts many
// times folds each text once and compares the folded forms (CompareCodePoints).
std::u32string FoldCase(const WideString& iText);
// Negative, 0 or positive by code point, as WideString::compare, inline.
inline int32 CompareCodePoints(const std::u32string& iA, const std::u32string& iB) {
    const int order = iA.compare(iB);
    return (order > 0) - (order < 0);
}
// Compares the lower-case forms of the texts: negative, 0 or positive.
int32 CompareNoCase(const WideString& iA, const WideString& iB);
std::string ToUTF8(const PMString& iText);
// Paragraph separators become line feeds, in both directions of the conversion.
std::string WideToUTF8WithNewlines(const WideString& iText);
WideString UTF8ToWideWithNewlines(const std::string& iUTF8);
