#pragma once

#include "sdk/base/PMTypes.h"

#include <string>

class PMString;
class WideString;

// Compares the lower-case forms of the texts: negative, 0 or positive.
int32 CompareNoCase(const WideString& iA, const WideString& iB);
std::string ToUTF8(const PMString& iText);
// Paragraph separators become line feeds, in both directions of the conversion.
std::string WideToUTF8WithNewlines(const WideString& iText);
WideString UTF8ToWideWithNewlines(const std::string& iUTF8);
