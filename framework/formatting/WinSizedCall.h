#pragma once

#include <optional>
#include <string>

namespace kx::formatting {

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

} // namespace kx::formatting
