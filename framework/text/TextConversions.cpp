#include "framework/text/TextConversions.h"

#include "framework/text/ReplaceAll.h"
#include "sdk/text/PMString.h"
#include "sdk/text/StringUtils.h"
#include "sdk/text/WideString.h"

int32 CompareNoCase(const WideString& iA, const WideString& iB) {
    WideString a(iA);
    WideString b(iB);
    a.ToLower();
    b.ToLower();
    return a.compare(b);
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
    return ReplaceAllWide(text, 0, WideString(U"\u2029"), WideString(U"\n"));
}
