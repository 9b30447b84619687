#pragma once

#include "fuzz/support/FuzzCheck.h"
#include "win/WinError.h"

#include <optional>
#include <string>

namespace fuzz {

// A Windows call that writes a text in two steps, as callers use it: the size asked for with an output
// size of 0, then the text into a buffer of that size. Checked: the text fits the size it asked for,
// and a buffer one unit short is refused with ERROR_INSUFFICIENT_BUFFER. Nothing when the size query
// fails (its error is then in GetLastError).
template <class Unit, class Call> std::optional<std::basic_string<Unit>> TextAsWindowsWritesIt(Call iCall) {
    const int needed = iCall(nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    std::basic_string<Unit> text(static_cast<std::size_t>(needed), Unit{});
    Check(iCall(text.data(), needed) == needed, "a text does not fit the size the call asked for");
    if (needed > 1) {
        std::basic_string<Unit> shorter(static_cast<std::size_t>(needed - 1), Unit{});
        SetLastError(ERROR_SUCCESS);
        Check(iCall(shorter.data(), needed - 1) == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER,
              "a buffer too small was accepted");
    }
    return text;
}

} // namespace fuzz
