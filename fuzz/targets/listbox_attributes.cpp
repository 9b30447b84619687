// The list box's attributes read from any bytes through their persistence function, as the host hands a
// layout's stored data over: the read either fails, leaving the attributes as they were and raising no
// alert, or it takes a layout that writes back and reads again to the same attributes.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "listbox/layout/PCSCListBoxAttributes.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"

#include <vector>

namespace {

constexpr ImplementationID kAttributes{0x81C52};

std::vector<uint8> Stored(PCSCListBoxAttributes& ioAttributes) {
    host::MemoryStream stream;
    ioAttributes.ReadWrite(&stream, kAttributes);
    return stream.Bytes();
}

// Whether the read succeeded; it takes back the error a failed one left pending.
bool Read(PCSCListBoxAttributes& ioAttributes, std::vector<uint8> iBytes) {
    host::MemoryStream stream(std::move(iBytes));
    ioAttributes.ReadWrite(&stream, kAttributes);
    const bool read = ErrorUtils::PMGetGlobalErrorCode() == kSuccess;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return read;
}

// Two columns, one hidden, a sort key and options away from their defaults: what a failed read must keep.
void MakeLayout(PCSCListBoxAttributes& ioAttributes) {
    ioAttributes.SetTitleHeight(18.0, 0);
    ioAttributes.SetMultipleSelection(kTrue);
    ioAttributes.AddColumn(0x100000002, PMString("0x81C20Author"), kTrue, 60.0, 30.0, kAlignLeft);
    ioAttributes.AddColumn(4, PMString("Modified"), kFalse, 58.0, 0.0, kAlignRight);
    ioAttributes.SetSortColumn(0x100000002, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Host host;
    PCSCListBoxAttributes attributes(nullptr);
    MakeLayout(attributes);
    const std::vector<uint8> before = Stored(attributes);

    if (!Read(attributes, std::vector<uint8>(data, data + size))) {
        fuzz::Check(Stored(attributes) == before, "a failed read changed the attributes");
    } else {
        const std::vector<uint8> written = Stored(attributes);
        PCSCListBoxAttributes again(nullptr);
        fuzz::Check(Read(again, written), "what was read and written back cannot be read again");
        fuzz::Check(Stored(again) == written, "what was written back reads as other attributes");
    }
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "reading raised an alert");
    host::AlertRecorder::Clear();
    return 0;
}
