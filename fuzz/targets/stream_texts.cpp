// The stream forms of text over any bytes: PMString::ReadWrite and WideString::ReadWrite (the Unicode
// form: a 32-bit count of UTF-16 units, then each unit in 16 bits) and PMString::ReadPlatformWriteUnicode
// (reads the platform form: a 32-bit count of bytes, then the bytes). The input's first byte picks the
// form, its second whether a FailingStream fails the transfers from the one its next 16 bits count; the
// rest is the stream's data, and also the text written.
//
// Reading: a text read through takes exactly its count's units and leaves no error pending; otherwise
// the text stays as it was and the error of the first failure is pending (a negative count
// kDamagedStreamError, the stream's end kEndOfStreamError, the FailingStream its code). No read allocates
// more than a small multiple of what the stream holds, whatever its count promises. Writing: the bytes
// are the Unicode form of the text, up to the failing transfer, and a text written whole reads back
// unchanged.

#include "fuzz/support/AllocationWatch.h"
#include "fuzz/support/BigEndian.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/stream/FailingStream.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

enum class Form : uint8 { kPMString, kPlatform, kWideString, kCount };

constexpr ErrorCode kInjectedError = 0x9F01;
const std::u16string kOldText = u"old";

// Where a FailingStream fails the transfers, counted from 0; none without one.
using FailPoint = std::optional<std::size_t>;

// The stream a reader or writer gets: the memory stream, or a FailingStream around it.
class TestStream {
public:
    TestStream(host::MemoryStream& ioMemory, FailPoint iFail) : mMemory(ioMemory) {
        if (iFail)
            mFailing.emplace(ioMemory, static_cast<int32>(*iFail), kInjectedError);
    }
    IPMStream* Get() {
        if (mFailing)
            return &*mFailing;
        return &mMemory;
    }

private:
    host::MemoryStream& mMemory;
    std::optional<host::FailingStream> mFailing;
};

// Reads a text of the form through the stream into a text that was "old" and answers it, as UTF-16.
std::u16string Read(Form iForm, IPMStream* stream) {
    if (iForm == Form::kWideString) {
        WideString text(kOldText.c_str());
        text.ReadWrite(stream);
        return text.GetUTF16();
    }
    PMString text(kOldText.c_str());
    if (iForm == Form::kPlatform)
        text.ReadPlatformWriteUnicode(stream, 0, kTrue);
    else
        text.ReadWrite(stream);
    return text.GetUTF16();
}

// What reading the bytes in the form must give, from the bytes alone: the text, or the error pending.
struct Outcome {
    std::optional<std::u16string> text;
    ErrorCode pending = kSuccess;
    std::size_t taken = 0;
};

Outcome Expected(Form iForm, const std::vector<uint8>& iBytes, FailPoint iFail) {
    const std::size_t width = iForm == Form::kPlatform ? 1 : 2;
    // Whether the transfer (0 the count, then one per unit) reaches the memory stream.
    auto reaches = [&](std::size_t iTransfer) { return !iFail || iTransfer < *iFail; };
    if (iFail && *iFail == 0)
        return {{}, kInjectedError};
    if (iBytes.size() < 4)
        return {{}, kEndOfStreamError};
    const auto count = static_cast<int32>(fuzz::BigEndian(std::span(iBytes).first(4)));
    if (count < 0)
        return {{}, kDamagedStreamError};
    const std::size_t units = (iBytes.size() - 4) / width;
    if (static_cast<std::size_t>(count) > units && reaches(1 + units))
        return {{}, kEndOfStreamError};
    if (!reaches(static_cast<std::size_t>(count)))
        return {{}, kInjectedError};
    std::u16string read;
    std::string platform;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (width == 1)
            platform.push_back(static_cast<char>(iBytes[4 + i]));
        else
            read.push_back(static_cast<char16_t>(fuzz::BigEndian(std::span(iBytes).subspan(4 + 2 * i, 2))));
    }
    if (iForm == Form::kPlatform)
        read = host::UTF8ToUTF16(platform);
    else if (iForm == Form::kWideString)
        read = host::CodePointsToUTF16(host::UTF16ToCodePoints(read));
    return {read, kSuccess, 4 + width * static_cast<std::size_t>(count)};
}

void CheckReading(Form iForm, const std::vector<uint8>& iBytes, FailPoint iFail) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    host::MemoryStream memory(iBytes);
    TestStream stream(memory, iFail);
    std::u16string text;
    std::optional<std::size_t> largest;
    {
        fuzz::AllocationWatch watch;
        text = Read(iForm, stream.Get());
        largest = watch.Largest();
    }
    // Growing a text as it arrives allocates at most twice what arrived, in code points of 4 bytes.
    fuzz::Check(!largest || *largest <= 8 * iBytes.size() + 4096,
                "a read allocated far more than its stream holds");

    const Outcome expected = Expected(iForm, iBytes, iFail);
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == expected.pending, "a read left another error pending");
    fuzz::Check(text == expected.text.value_or(kOldText), expected.text
                                                              ? "a read answered another text than its bytes"
                                                              : "a failed read changed the text");
    fuzz::Check(!expected.text || memory.Unread() == iBytes.size() - expected.taken,
                "a read took other bytes than its own");
}

// The Unicode form of the units: their count, then each unit, big-endian.
std::vector<uint8> UnicodeForm(const std::u16string& iUnits) {
    std::vector<uint8> bytes;
    const auto count = static_cast<uint32>(iUnits.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8>(count >> shift));
    for (char16_t unit : iUnits) {
        bytes.push_back(static_cast<uint8>(unit >> 8));
        bytes.push_back(static_cast<uint8>(unit));
    }
    return bytes;
}

void CheckWriting(Form iForm, const std::vector<uint8>& iBytes, FailPoint iFail) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < iBytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(fuzz::BigEndian(std::span(iBytes).subspan(i, 2))));
    // A WideString holds code points: lone surrogates of the units become U+FFFD.
    const std::u32string codePoints = host::UTF16ToCodePoints(units);
    const std::u16string text = iForm == Form::kWideString ? host::CodePointsToUTF16(codePoints) : units;

    host::MemoryStream memory;
    {
        TestStream stream(memory, iFail);
        if (iForm == Form::kWideString) {
            WideString(codePoints).ReadWrite(stream.Get());
        } else {
            PMString written;
            for (char16_t unit : text)
                written.Append(unit);
            if (iForm == Form::kPlatform)
                written.ReadPlatformWriteUnicode(stream.Get(), 0, kTrue);
            else
                written.ReadWrite(stream.Get());
        }
    }
    const std::vector<uint8> whole = UnicodeForm(text);
    // The count and then one transfer per unit.
    const std::size_t transfers = 1 + text.size();
    if (iFail && *iFail < transfers) {
        const std::size_t reached = *iFail == 0 ? 0 : 4 + 2 * (*iFail - 1);
        fuzz::Check(memory.Bytes() ==
                        std::vector<uint8>(whole.begin(), whole.begin() + static_cast<long>(reached)),
                    "a failing stream passed on other transfers than those before its failure");
        fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kInjectedError,
                    "a failed write left another error pending");
        return;
    }
    fuzz::Check(memory.Bytes() == whole, "a text was written in another form than the Unicode form");
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "a write left an error pending");
    host::MemoryStream back(memory.Bytes());
    fuzz::Check(Read(iForm == Form::kPlatform ? Form::kPMString : iForm, &back) == text && back.Unread() == 0,
                "a text written did not read back unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto form = static_cast<Form>(input.Byte() % static_cast<uint8>(Form::kCount));
    const bool failing = (input.Byte() & 1) != 0;
    const FailPoint fail = failing ? FailPoint(input.Uint16()) : std::nullopt;
    const std::string rest = input.Rest();
    const std::vector<uint8> bytes(rest.begin(), rest.end());
    CheckReading(form, bytes, fail);
    CheckWriting(form, bytes, fail);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return 0;
}
