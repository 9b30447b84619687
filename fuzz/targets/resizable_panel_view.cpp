// A resizable panel's size limits read from any bytes, as the host reads the panel's data: four reals
// after the host's part. A read that fails leaves an error pending and takes no limit; one that succeeds
// writes back the 32 bytes it read. Whatever the limits (NaN and infinities included), a constrained width
// is the width wanted, the minimum or one more than the maximum.

#include "framework/widgets/PCResizablePanelView.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredDataRead.h"
#include "runtime/Host.h"
#include "runtime/stream/MemoryStream.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ImplementationID kPanelViewImpl{0x81C50};

void ReadInto(const std::vector<uint8>& iBytes) {
    host::Host host;
    PCResizablePanelView view(nullptr);
    const std::vector<uint8> before = fuzz::WrittenForm(view, kPanelViewImpl);
    const ErrorCode pending = fuzz::ReadFrom(view, iBytes, kPanelViewImpl).pending;
    const std::vector<uint8> after = fuzz::WrittenForm(view, kPanelViewImpl);
    if (iBytes.size() < before.size()) {
        fuzz::Check(pending != kSuccess && after == before, "a short read passed or took a limit");
        return;
    }
    fuzz::Check(pending == kSuccess, "a whole read failed");
    fuzz::Check(std::equal(after.begin(), after.end(), iBytes.begin()), "the limits read do not write back");
    host::MemoryStream limits(iBytes);
    PMReal minWidth = 0.0;
    PMReal maxWidth = 0.0;
    limits.XferReal(minWidth);
    limits.XferReal(maxWidth); // the min height, skipped
    limits.XferReal(maxWidth);
    for (const PMReal wanted : {-1.0, 0.0, 150.0, 1e9}) {
        const PMReal width = view.ConstrainDimensions(PMPoint(wanted, wanted)).X();
        fuzz::Check(width == wanted || width == minWidth || width == maxWidth + 1.0,
                    "a width that is neither wanted nor a limit");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadInto(std::vector<uint8>(data, data + size));
    return 0;
}
