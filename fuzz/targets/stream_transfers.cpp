// The memory stream and the stored-value transfers over any bytes. The input's first byte counts the
// transfers that follow (one byte each picks its kind); the bytes after them are the stream's data.
// A transfer is one or more parts, each a transfer of the stream (a 64-bit value two 32-bit halves, a
// rectangle four reals). Reading: each part takes exactly the big-endian bytes at its place; the first
// part that runs past the end leaves kEndOfStreamError pending and the stream not good for good, and it
// and every later part keep their values as they were. Writing the values read with the same transfers
// gives back exactly the bytes they took.

#include "framework/frame/StreamTransfer.h"
#include "fuzz/support/BigEndian.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/time/IDTime.h"

#include <array>
#include <bit>
#include <span>
#include <vector>

namespace {

enum class Transfer : uint8 {
    kByte,
    kBool,
    kInt16,
    kInt32,
    kUint32,
    kReal,
    kInt64,
    kTime,
    kReference,
    kPlugInID,
    kRect,
    kCount
};

// The widths of the transfer's parts, in bytes.
std::span<const std::size_t> PartsOf(Transfer iTransfer) {
    static constexpr std::size_t kOne[] = {1};
    static constexpr std::size_t kTwo[] = {2};
    static constexpr std::size_t kFour[] = {4};
    static constexpr std::size_t kEight[] = {8};
    static constexpr std::size_t kHalves[] = {4, 4};
    static constexpr std::size_t kEdges[] = {8, 8, 8, 8};
    switch (iTransfer) {
    case Transfer::kByte:
        return kOne;
    case Transfer::kBool:
    case Transfer::kInt16:
        return kTwo;
    case Transfer::kInt32:
    case Transfer::kUint32:
    case Transfer::kReference:
    case Transfer::kPlugInID:
        return kFour;
    case Transfer::kReal:
        return kEight;
    case Transfer::kInt64:
    case Transfer::kTime:
        return kHalves;
    default:
        return kEdges;
    }
}

// A value held as the bits of its parts, each in the low bits of its word.
using Parts = std::array<uint64, 4>;

// One transfer of a value; a value read replaces the parts' bits.
void Xfer(IPMStream& ioStream, Transfer iTransfer, Parts& ioParts) {
    uint64& bits = ioParts[0];
    switch (iTransfer) {
    case Transfer::kByte: {
        auto value = static_cast<uint8>(bits);
        ioStream.XferByte(value);
        bits = value;
        break;
    }
    case Transfer::kBool: {
        auto value = static_cast<bool16>(bits);
        ioStream.XferBool(value);
        bits = value;
        break;
    }
    case Transfer::kInt16: {
        auto value = static_cast<int16>(bits);
        ioStream.XferInt16(value);
        bits = static_cast<uint16>(value);
        break;
    }
    case Transfer::kInt32: {
        auto value = static_cast<int32>(bits);
        ioStream.XferInt32(value);
        bits = static_cast<uint32>(value);
        break;
    }
    case Transfer::kUint32: {
        auto value = static_cast<uint32>(bits);
        ioStream.XferInt32(value);
        bits = value;
        break;
    }
    case Transfer::kReference: {
        auto value = static_cast<UID>(bits);
        ioStream.XferReference(value);
        bits = value;
        break;
    }
    case Transfer::kPlugInID: {
        PluginID value{static_cast<uint32>(bits)};
        ioStream.XferID(value);
        bits = value.Get();
        break;
    }
    case Transfer::kReal: {
        auto value = std::bit_cast<double>(bits);
        ioStream.XferReal(value);
        bits = std::bit_cast<uint64>(value);
        break;
    }
    case Transfer::kInt64: {
        auto value = static_cast<int64>((ioParts[0] << 32) | ioParts[1]);
        TransferInt64(&ioStream, value);
        ioParts[0] = static_cast<uint64>(value) >> 32;
        ioParts[1] = static_cast<uint32>(value);
        break;
    }
    case Transfer::kTime: {
        IDTime time((ioParts[0] << 32) | ioParts[1]);
        time.ReadWrite(&ioStream);
        ioParts[0] = time.GetTime() >> 32;
        ioParts[1] = static_cast<uint32>(time.GetTime());
        break;
    }
    default: {
        PMRect rect(std::bit_cast<double>(ioParts[0]), std::bit_cast<double>(ioParts[1]),
                    std::bit_cast<double>(ioParts[2]), std::bit_cast<double>(ioParts[3]));
        rect.ReadWrite(&ioStream);
        ioParts = {std::bit_cast<uint64>(rect.Left()), std::bit_cast<uint64>(rect.Top()),
                   std::bit_cast<uint64>(rect.Right()), std::bit_cast<uint64>(rect.Bottom())};
        break;
    }
    }
}

// What each part holds before it is read: a pattern that no part reads from the seeds.
constexpr uint64 kUnread = 0x5A5A5A5A5A5A5A5Au;

uint64 UnreadBits(std::size_t iWidth) {
    return iWidth == 8 ? kUnread : kUnread & ((uint64{1} << (8 * iWidth)) - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    const std::size_t count = std::min<std::size_t>(data[0], size - 1);
    std::vector<Transfer> transfers;
    for (std::size_t i = 1; i <= count; ++i)
        transfers.push_back(static_cast<Transfer>(data[i] % static_cast<uint8>(Transfer::kCount)));
    const std::vector<uint8> bytes(data + 1 + count, data + size);

    host::MemoryStream reading(bytes);
    std::vector<Parts> values;
    std::size_t taken = 0;
    for (Transfer transfer : transfers) {
        const bool wasGood = reading.IsGood() != kFalse;
        const std::span<const std::size_t> widths = PartsOf(transfer);
        Parts parts{};
        for (std::size_t i = 0; i < widths.size(); ++i)
            parts[i] = UnreadBits(widths[i]);
        Xfer(reading, transfer, parts);

        // The parts the bytes left hold, while the stream was good.
        std::size_t read = 0;
        std::size_t at = taken;
        while (wasGood && read < widths.size() && bytes.size() - at >= widths[read])
            at += widths[read++];
        for (std::size_t i = 0, from = taken; i < widths.size(); from += widths[i++]) {
            fuzz::Check(i < read ? parts[i] == fuzz::BigEndian(std::span(bytes).subspan(from, widths[i]))
                                 : parts[i] == UnreadBits(widths[i]),
                        i < read ? "a read answered other bytes than its own"
                                 : "a failed read changed the value");
        }
        const bool complete = read == widths.size();
        fuzz::Check((reading.IsGood() != kFalse) == complete,
                    "a stream is good after a failed read, or not after a good one");
        fuzz::Check(complete || ErrorUtils::PMGetGlobalErrorCode() == kEndOfStreamError,
                    "a read past the end left no kEndOfStreamError pending");
        if (complete) {
            taken = at;
            values.push_back(parts);
        }
    }

    host::MemoryStream writing;
    for (std::size_t i = 0; i < values.size(); ++i)
        Xfer(writing, transfers[i], values[i]);
    fuzz::Check(writing.Bytes() ==
                    std::vector<uint8>(bytes.begin(), bytes.begin() + static_cast<long>(taken)),
                "writing the values read gives other bytes");
    fuzz::Check(writing.IsGood() != kFalse, "a writing stream is not good");
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return 0;
}
