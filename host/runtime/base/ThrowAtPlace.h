#pragma once

#include <stdexcept>
#include <string>

namespace host {

// Throws std::runtime_error "<where>: <what>": the fault of what was read, named with its place.
[[noreturn]] inline void ThrowAtPlace(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

} // namespace host
