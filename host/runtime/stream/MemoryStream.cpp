/*
 * Stores each value as its unsigned bits, most significant byte first. Signed integers and reals
 * are converted to and from unsigned bits of the same width around the shared Xfer, so each value
 * comes back exactly as written.
 */
#include "runtime/stream/MemoryStream.h"

#include "sdk/errors/ErrorUtils.h"

#include <bit>

namespace host {

MemoryStream::MemoryStream() : mReading(false) {}

MemoryStream::MemoryStream(std::vector<uint8> bytes) : mReading(true), mBytes(std::move(bytes)) {}

bool16 MemoryStream::IsReading() const {
    return mReading ? kTrue : kFalse;
}

bool16 MemoryStream::IsWriting() const {
    return mReading ? kFalse : kTrue;
}

bool16 MemoryStream::IsGood() const {
    return mGood ? kTrue : kFalse;
}

template <class Unsigned> void MemoryStream::Xfer(Unsigned& value) {
    constexpr std::size_t kWidth = sizeof(Unsigned);
    if (!mReading) {
        // Counts down from the top byte; `shift-- > 0` tests before it decrements, so the unsigned
        // counter stops after 0. A 16-bit 0x1234 writes 0x12, then 0x34.
        for (std::size_t shift = kWidth; shift-- > 0;)
            mBytes.push_back(static_cast<uint8>(value >> (8 * shift)));
        return;
    }
    // Once a read ran past the end, no later read takes anything, so values stay as they were.
    if (!mGood)
        return;
    // mPosition never exceeds the size, so the subtraction cannot wrap; a short read moves neither
    // the position nor the value.
    if (mBytes.size() - mPosition < kWidth) {
        mGood = false;
        ErrorUtils::PMSetGlobalErrorCode(kEndOfStreamError);
        return;
    }
    Unsigned read = 0;
    for (std::size_t i = 0; i < kWidth; ++i)
        read = static_cast<Unsigned>((read << 8) | mBytes[mPosition + i]);
    mPosition += kWidth;
    value = read;
}

void MemoryStream::XferByte(uint8& value) {
    Xfer(value);
}

void MemoryStream::XferBool(bool16& value) {
    Xfer(value);
}

void MemoryStream::XferInt16(int16& value) {
    auto bits = static_cast<uint16>(value);
    Xfer(bits);
    value = static_cast<int16>(bits);
}

void MemoryStream::XferInt32(int32& value) {
    auto bits = static_cast<uint32>(value);
    Xfer(bits);
    value = static_cast<int32>(bits);
}

void MemoryStream::XferInt32(uint32& value) {
    Xfer(value);
}

void MemoryStream::XferReal(double& value) {
    // bit_cast keeps the exact bits, including the sign of zero.
    auto bits = std::bit_cast<uint64>(value);
    Xfer(bits);
    value = std::bit_cast<double>(bits);
}

} // namespace host
