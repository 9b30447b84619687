#pragma once

#include <optional>
#include <string>

namespace kx::formatting {

// UTF-8 text (up to its first zero byte) as the UTF-16 text Windows takes; nullopt when Windows refuses
// the conversion, with the reason in GetLastError.
std::optional<std::u16string> UTF8ToWinWide(const std::string& iText);
// A UTF-16 text from Windows (up to its first zero) in UTF-8; nullopt as above.
std::optional<std::string> WinWideToUTF8(const std::u16string& iText);

} // namespace kx::formatting
