#pragma once

#include <string>
#include <string_view>

namespace host {

// Conversions between the host's encodings. Input that is not well-formed (broken UTF-8, lone surrogates,
// values beyond U+10FFFF) never fails: each bad sequence becomes U+FFFD.
std::u16string UTF8ToUTF16(std::string_view utf8);
std::string UTF16ToUTF8(std::u16string_view utf16);
std::u16string CodePointsToUTF16(std::u32string_view codePoints);
std::u32string UTF16ToCodePoints(std::u16string_view utf16);
std::string CodePointsToUTF8(std::u32string_view codePoints);
std::u32string UTF8ToCodePoints(std::string_view utf8);

} // namespace host
