#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

// The number the bytes spell in the host streams' byte order, the most significant first (at most 8).
inline std::uint64_t BigEndian(std::span<const std::uint8_t> iBytes) {
    std::uint64_t value = 0;
    for (std::uint8_t byte : iBytes)
        value = (value << 8) | byte;
    return value;
}

} // namespace fuzz
