#include "framework/formatting/WinTextConversion.h"

#include "framework/formatting/WinSizedCall.h"
#include "win/WinCodePage.h"

namespace kx::formatting {

std::optional<std::u16string> UTF8ToWinWide(const std::string& iText) {
    return CallSized<char16_t>([&](WCHAR* oText, int iSize) {
        return MultiByteToWideChar(CP_UTF8, 0, iText.c_str(), -1, oText, iSize);
    });
}

std::optional<std::string> WinWideToUTF8(const std::u16string& iText) {
    return CallSized<char>([&](char* oText, int iSize) {
        return WideCharToMultiByte(CP_UTF8, 0, iText.c_str(), -1, oText, iSize, nullptr, nullptr);
    });
}

} // namespace kx::formatting
