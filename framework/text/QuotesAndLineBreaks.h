#pragma once

#include "sdk/text/PMString.h"

// Typographic double quotes (U+201C, U+201D, U+201E) become the ASCII double quote; the translation flags
// stay as they are.
void StraightenDoubleQuotes(PMString& ioText);
// A copy in which every line feed, carriage return, line separator and paragraph separator is the given
// character; untranslatable.
PMString ReplaceLineBreaks(const PMString& iText, char16_t iReplacement);
