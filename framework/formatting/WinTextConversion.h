#pragma once

#include <optional>
#include <string>

namespace kx::formatting {

// The texts of Windows calls: handed out by size, converted to and from UTF-8, and the text of a failure.

// Runs a Windows call that hands out a terminated text: first with an output size of 0, which answers the
// size needed, then with an output of that size. The text without its terminating zero, or nullopt when
// a call answers 0 (the reason is then in GetLastError).
template <typename Unit, typename Call> std::optional<std::basic_string<Unit>> CallSized(Call iCall) {
    const int size = iCall(nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    std::basic_string<Unit> text(static_cast<std::size_t>(size), Unit{});
    const int written = iCall(text.data(), size);
    if (written <= 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(written - 1));
    return text;
}

// UTF-8 text (up to its first zero byte) as the UTF-16 text Windows takes; nullopt when Windows refuses
// the conversion, with the reason in GetLastError.
std::optional<std::u16string> UTF8ToWinWide(const std::string& iText);
// A UTF-16 text from Windows (up to its first zero) in UTF-8; nullopt as above.
std::optional<std::string> WinWideToUTF8(const std::u16string& iText);

// The context, " Error: " and the reason of the calling thread's last Windows error ("Invalid Parameter",
// or the error number for errors without a text of their own). Read it right after the failed call.
std::string Win32ErrorText(const std::string& iContext);

} // namespace kx::formatting
