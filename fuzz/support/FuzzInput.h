#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// Takes values from the front of a fuzzer's input. Past its end every number is 0 and every text empty,
// so a target reads what it needs whatever the input's length.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* iData, std::size_t iSize) : mBytes(iData, iSize) {}

    bool IsEmpty() const { return mBytes.empty(); }
    std::uint8_t Byte();
    // Big-endian, as many bytes as the type has.
    std::uint16_t Uint16();
    std::uint32_t Uint32();
    std::uint64_t Uint64();
    // One of the choices, picked by the next byte.
    template <class T> const T& Pick(std::span<const T> iChoices) {
        return iChoices[Byte() % iChoices.size()];
    }
    // The bytes up to the next one equal to iEnd (which is taken too), or to the end of the input.
    std::string TextUntil(char iEnd);
    // Whatever is left.
    std::string Rest();

private:
    std::uint64_t Number(std::size_t iBytes);

    std::span<const std::uint8_t> mBytes;
};

} // namespace fuzz
