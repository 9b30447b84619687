#include "runtime/text/TextStreamForms.h"

#include "runtime/text/UnicodeConversion.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"

#include <optional>

namespace host {

namespace {

// The count that starts either form; none when the stream failed or the count cannot be one.
std::optional<int32> ReadCount(IPMStream& stream) {
    int32 count = 0;
    stream.XferInt32(count);
    if (!stream.IsGood())
        return std::nullopt;
    if (count < 0) {
        ErrorUtils::PMSetGlobalErrorCode(kDamagedStreamError);
        return std::nullopt;
    }
    return count;
}

void WriteCount(IPMStream& stream, std::size_t size) {
    int32 count = static_cast<int32>(size);
    stream.XferInt32(count);
}

// Reads count units of the form, one transfer each, growing as they arrive: a damaged count that
// promises more than the stream holds ends at the stream's end, not in one huge allocation.
template <class Unit, class Transfer>
std::optional<std::basic_string<Unit>> ReadUnits(IPMStream& stream, Transfer transfer) {
    const std::optional<int32> count = ReadCount(stream);
    if (!count)
        return std::nullopt;
    std::basic_string<Unit> read;
    for (int32 i = 0; i < *count && stream.IsGood(); ++i)
        read.push_back(transfer());
    if (!stream.IsGood())
        return std::nullopt;
    return read;
}

} // namespace

bool TransferUnicodeForm(IPMStream& stream, std::u16string& text) {
    if (stream.IsReading()) {
        auto read = ReadUnits<char16_t>(stream, [&] {
            int16 unit = 0;
            stream.XferInt16(unit);
            return static_cast<char16_t>(static_cast<uint16>(unit));
        });
        if (read)
            text = std::move(*read);
        return read.has_value();
    }
    WriteCount(stream, text.size());
    for (char16_t each : text) {
        auto unit = static_cast<int16>(each);
        stream.XferInt16(unit);
    }
    return true;
}

void ReadPlatformForm(IPMStream& stream, std::u16string& text) {
    const auto read = ReadUnits<char>(stream, [&] {
        uint8 byte = 0;
        stream.XferByte(byte);
        return static_cast<char>(byte);
    });
    if (read)
        text = UTF8ToUTF16(*read);
}

void WritePlatformForm(IPMStream& stream, std::string_view utf8) {
    WriteCount(stream, utf8.size());
    for (char each : utf8) {
        auto byte = static_cast<uint8>(each);
        stream.XferByte(byte);
    }
}

} // namespace host

void PMString::ReadWrite(IPMStream* stream) {
    host::TransferUnicodeForm(*stream, mText);
}

void PMString::ReadPlatformWriteUnicode(IPMStream* stream, int32 /*encoding*/, bool16 /*flag*/) {
    if (stream->IsReading())
        host::ReadPlatformForm(*stream, mText);
    else
        ReadWrite(stream);
}

void WideString::ReadWrite(IPMStream* stream) {
    std::u16string utf16 = stream->IsReading() ? std::u16string() : GetUTF16();
    if (host::TransferUnicodeForm(*stream, utf16) && stream->IsReading())
        mText = host::UTF16ToCodePoints(utf16);
}
