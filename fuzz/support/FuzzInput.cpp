/*
 * Reads big-endian numbers and texts from the front of the input's byte span; each read narrows
 * the span, so the next one starts where it stopped.
 */
#include "fuzz/support/FuzzInput.h"

#include <algorithm>

namespace fuzz {

std::uint8_t FuzzInput::Byte() {
    return static_cast<std::uint8_t>(Number(1));
}

std::uint16_t FuzzInput::Uint16() {
    return static_cast<std::uint16_t>(Number(2));
}

std::uint32_t FuzzInput::Uint32() {
    return static_cast<std::uint32_t>(Number(4));
}

std::uint64_t FuzzInput::Uint64() {
    return Number(8);
}

std::uint64_t FuzzInput::Number(std::size_t iBytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < iBytes; ++i) {
        // A missing byte still shifts and counts as 0: with only 0x12 left, Number(2) gives
        // 0x1200.
        value <<= 8;
        if (!mBytes.empty()) {
            value |= mBytes.front();
            mBytes = mBytes.subspan(1);
        }
    }
    return value;
}

std::string FuzzInput::TextUntil(char iEnd) {
    const auto end = std::ranges::find(mBytes, static_cast<std::uint8_t>(iEnd));
    std::string text(mBytes.begin(), end);
    // One byte more than the text skips the delimiter. The min keeps the cut inside the span when
    // no delimiter was found.
    mBytes = mBytes.subspan(std::min(text.size() + 1, mBytes.size()));
    return text;
}

std::string FuzzInput::Rest() {
    std::string text(mBytes.begin(), mBytes.end());
    mBytes = {};
    return text;
}

} // namespace fuzz
