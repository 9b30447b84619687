// The UTF conversions of the host (UnicodeConversion, WideString) and of the module
// (TextConversions), and the code-page conversions of Windows (MultiByteToWideChar, WideCharToMultiByte),
// over any text. The input's first byte says how to take the rest: as UTF-8 (even), or as UTF-16 units,
// or as code points (4 bytes each, little-endian). Checked: the Windows calls follow their size rules
// and agree with the host's conversions; strict conversion fails exactly on ill-formed text; well-formed
// text comes back unchanged from the way there and back.

#include "framework/text/TextConversions.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/WindowsSizeRules.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/WideString.h"
#include "win/WinCodePage.h"
#include "win/WinError.h"

#include <string>

namespace {

// Empty when the conversion fails.
std::u16string WindowsUTF8ToUTF16(const std::string& iText, DWORD iFlags) {
    return fuzz::TextAsWindowsWritesIt<char16_t>([&](char16_t* oBuffer, int iSize) {
               return MultiByteToWideChar(CP_UTF8, iFlags, iText.data(), static_cast<int>(iText.size()),
                                          oBuffer, iSize);
           })
        .value_or(std::u16string());
}

std::string WindowsUTF16ToUTF8(const std::u16string& iText, DWORD iFlags) {
    return fuzz::TextAsWindowsWritesIt<char>([&](char* oBuffer, int iSize) {
               return WideCharToMultiByte(CP_UTF8, iFlags, iText.data(), static_cast<int>(iText.size()),
                                          oBuffer, iSize, nullptr, nullptr);
           })
        .value_or(std::string());
}

// What both directions share: Windows converts as the host does, strict conversion fails (with
// ERROR_NO_UNICODE_TRANSLATION) exactly where the text is ill-formed, and well-formed text comes back.
// Answers whether the text is well-formed.
template <class Text, class Converted, class WindowsConversion, class HostConversionBack>
bool CheckConversion(const Text& iText, const Converted& iConverted, WindowsConversion iWindows,
                     DWORD iStrictFlag, HostConversionBack iBack) {
    fuzz::Check(iWindows(iText, 0) == iConverted, "Windows and the host convert differently");
    const Converted strict = iWindows(iText, iStrictFlag);
    const bool wellFormed = !strict.empty();
    fuzz::Check(wellFormed || GetLastError() == ERROR_NO_UNICODE_TRANSLATION,
                "strict conversion failed oddly");
    fuzz::Check(!wellFormed || strict == iConverted, "strict conversion gave another text");
    fuzz::Check(!wellFormed || iBack(iConverted) == iText, "well-formed text did not come back");
    return wellFormed;
}

void CheckUTF8(const std::string& iText) {
    const std::u16string converted = host::UTF8ToUTF16(iText);
    fuzz::Check(host::UTF8ToCodePoints(iText) == host::UTF16ToCodePoints(converted),
                "UTF-8 gives other code points directly than through UTF-16");
    if (iText.empty())
        return;
    const bool wellFormed =
        CheckConversion(iText, converted, WindowsUTF8ToUTF16, MB_ERR_INVALID_CHARS, host::UTF16ToUTF8);
    fuzz::Check(wellFormed || converted.find(u'\uFFFD') != std::u16string::npos,
                "ill-formed UTF-8 converted without a replacement character");

    // A terminated text is converted with its terminator.
    const std::string terminated = iText.substr(0, iText.find('\0'));
    fuzz::Check(MultiByteToWideChar(CP_UTF8, 0, terminated.c_str(), -1, nullptr, 0) ==
                    static_cast<int>(host::UTF8ToUTF16(terminated).size()) + 1,
                "a terminated text was not counted with its terminator");
    UTF8ToWideWithNewlines(iText);
}

void CheckUTF16(const std::u16string& iText) {
    const std::string converted = host::UTF16ToUTF8(iText);
    const std::u32string codePoints = host::UTF16ToCodePoints(iText);
    if (iText.empty())
        return;
    const bool wellFormed =
        CheckConversion(iText, converted, WindowsUTF16ToUTF8, WC_ERR_INVALID_CHARS, host::UTF8ToUTF16);
    fuzz::Check(!wellFormed || host::CodePointsToUTF16(codePoints) == iText,
                "well-formed UTF-16 did not come back from code points");
    WideToUTF8WithNewlines(WideString(codePoints));
}

void CheckCodePoints(const std::u32string& iCodePoints) {
    WideString text(iCodePoints);
    const std::u16string utf16 = text.GetUTF16();
    fuzz::Check(utf16 == host::CodePointsToUTF16(iCodePoints), "WideString converts code points otherwise");
    WideToUTF8WithNewlines(text);
    const WideString original = text;
    text.ToLower();
    CompareNoCase(text, original);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    if (mode % 2 == 0) {
        CheckUTF8(std::string(reinterpret_cast<const char*>(rest), restSize));
    } else if (mode % 4 == 1) {
        std::u16string units;
        for (std::size_t i = 0; i + 1 < restSize; i += 2)
            units.push_back(static_cast<char16_t>(rest[i] | rest[i + 1] << 8));
        CheckUTF16(units);
    } else {
        std::u32string codePoints;
        for (std::size_t i = 0; i + 3 < restSize; i += 4)
            codePoints.push_back(static_cast<char32_t>(rest[i] | rest[i + 1] << 8 | rest[i + 2] << 16 |
                                                       static_cast<std::uint32_t>(rest[i + 3]) << 24));
        CheckCodePoints(codePoints);
    }
    return 0;
}
