// The memory stream and the stored-value transfers over any bytes. The input's first byte counts the
// transfers that follow (one byte each picks its kind); the bytes after them are the stream's data.
// Reading: each transfer takes exactly the big-endian bytes at its place, and one that runs past the end
// leaves the stream not good for good (a single transfer then leaves its value as it was; the 64-bit
// transfers are two 32-bit ones, of which the first may have succeeded). Writing the
// values read with the same transfers gives back exactly the bytes they took.

#include "framework/frame/StreamTransfer.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/time/IDTime.h"

#include <bit>
#include <cstring>
#include <vector>

namespace {

enum class Transfer : uint8 { kByte, kBool, kInt16, kInt32, kUint32, kReal, kInt64, kTime, kCount };

std::size_t WidthOf(Transfer iTransfer) {
    switch (iTransfer) {
    case Transfer::kByte:
        return 1;
    case Transfer::kBool:
    case Transfer::kInt16:
        return 2;
    case Transfer::kInt32:
    case Transfer::kUint32:
        return 4;
    default:
        return 8;
    }
}

// One transfer of a value held as its bits; a value read replaces them.
void Xfer(IPMStream& ioStream, Transfer iTransfer, uint64& ioBits) {
    switch (iTransfer) {
    case Transfer::kByte: {
        auto value = static_cast<uint8>(ioBits);
        ioStream.XferByte(value);
        ioBits = value;
        break;
    }
    case Transfer::kBool: {
        auto value = static_cast<bool16>(ioBits);
        ioStream.XferBool(value);
        ioBits = static_cast<uint16>(value);
        break;
    }
    case Transfer::kInt16: {
        auto value = static_cast<int16>(ioBits);
        ioStream.XferInt16(value);
        ioBits = static_cast<uint16>(value);
        break;
    }
    case Transfer::kInt32: {
        auto value = static_cast<int32>(ioBits);
        ioStream.XferInt32(value);
        ioBits = static_cast<uint32>(value);
        break;
    }
    case Transfer::kUint32: {
        auto value = static_cast<uint32>(ioBits);
        ioStream.XferInt32(value);
        ioBits = value;
        break;
    }
    case Transfer::kReal: {
        auto value = std::bit_cast<double>(ioBits);
        ioStream.XferReal(value);
        ioBits = std::bit_cast<uint64>(value);
        break;
    }
    case Transfer::kInt64: {
        auto value = static_cast<int64>(ioBits);
        TransferInt64(&ioStream, value);
        ioBits = static_cast<uint64>(value);
        break;
    }
    default: {
        IDTime time(ioBits);
        time.ReadWrite(&ioStream);
        ioBits = time.GetTime();
        break;
    }
    }
}

uint64 BigEndianAt(const std::vector<uint8>& iBytes, std::size_t iAt, std::size_t iWidth) {
    uint64 value = 0;
    for (std::size_t i = 0; i < iWidth; ++i)
        value = (value << 8) | iBytes[iAt + i];
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t count = std::min<std::size_t>(data[0], size - 1);
    std::vector<Transfer> transfers;
    for (std::size_t i = 1; i <= count; ++i)
        transfers.push_back(static_cast<Transfer>(data[i] % static_cast<uint8>(Transfer::kCount)));
    const std::vector<uint8> bytes(data + 1 + count, data + size);

    constexpr uint64 kUnread = 0x5A5A5A5A5A5A5A5Au;
    const std::vector<uint8> kUnreadBytes(8, 0x5A);
    host::MemoryStream reading(bytes);
    std::vector<uint64> values;
    std::size_t taken = 0;
    for (Transfer transfer : transfers) {
        const bool wasGood = reading.IsGood() != kFalse;
        const std::size_t width = WidthOf(transfer);
        uint64 value = kUnread;
        Xfer(reading, transfer, value);
        if (!reading.IsGood()) {
            fuzz::Check(!wasGood || bytes.size() - taken < width, "a read failed with enough bytes left");
            // The two-part transfers of 64-bit values may have taken their first half.
            const bool twoParts = transfer == Transfer::kInt64 || transfer == Transfer::kTime;
            fuzz::Check(twoParts || value == BigEndianAt(kUnreadBytes, 0, width),
                        "a failed read changed the value");
            continue;
        }
        fuzz::Check(wasGood, "a stream that ran past its end is good again");
        fuzz::Check(bytes.size() - taken >= width, "a read took bytes that are not there");
        fuzz::Check(value == BigEndianAt(bytes, taken, width), "a read answered other bytes than its own");
        taken += width;
        values.push_back(value);
    }

    host::MemoryStream writing;
    for (std::size_t i = 0; i < values.size(); ++i)
        Xfer(writing, transfers[i], values[i]);
    fuzz::Check(writing.Bytes() ==
                    std::vector<uint8>(bytes.begin(), bytes.begin() + static_cast<long>(taken)),
                "writing the values read gives other bytes");
    fuzz::Check(writing.IsGood() != kFalse, "a writing stream is not good");
    return 0;
}
