/*
 * Converts between UTF-8 and Windows wide text with the two-pass CallSized pattern, and builds
 * error texts from GetLastError.
 */
#include "framework/formatting/WinTextConversion.h"

#include "win/WinCodePage.h"
#include "win/WinError.h"

namespace kx::formatting {

namespace {

// Four common errors get a name; any other code is given as its number.
std::string ReasonOf(DWORD iError) {
    switch (iError) {
    case ERROR_OUTOFMEMORY:
        return "Out of Memory";
    case ERROR_INVALID_PARAMETER:
        return "Invalid Parameter";
    case ERROR_INSUFFICIENT_BUFFER:
        return "Insufficient Buffer";
    case ERROR_INVALID_FLAGS:
        return "Invalid Flags";
    default:
        return std::to_string(iError);
    }
}

} // namespace

std::optional<std::u16string> UTF8ToWinWide(const std::string& iText) {
    return CallSized<char16_t>([&](WCHAR* oText, int iSize) {
        // A length of -1 makes Windows convert through the terminating zero, so both passes count
        // it and CallSized drops it again; any text after an embedded zero is lost.
        return MultiByteToWideChar(CP_UTF8, 0, iText.c_str(), -1, oText, iSize);
    });
}

std::optional<std::string> WinWideToUTF8(const std::u16string& iText) {
    return CallSized<char>([&](char* oText, int iSize) {
        return WideCharToMultiByte(CP_UTF8, 0, iText.c_str(), -1, oText, iSize, nullptr, nullptr);
    });
}

std::string Win32ErrorText(const std::string& iContext) {
    const DWORD error = GetLastError();
    return iContext + " Error: " + ReasonOf(error);
}

} // namespace kx::formatting
