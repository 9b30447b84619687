#pragma once

#include <string_view>

namespace kx::formatting {

// The white space of date and time patterns: blank, tab, line feed, vertical tab, form feed, carriage
// return.
inline bool IsPatternSpace(char iCharacter) {
    return std::string_view{" \t\n\v\f\r"}.find(iCharacter) != std::string_view::npos;
}

} // namespace kx::formatting
