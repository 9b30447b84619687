// The list box rows view's stored settings read from any bytes, as the host reads a widget's data: the view
// of a list-box boss without a panel reads them through its ReadWrite. A read that fails leaves an error
// pending and changes nothing; one that succeeds with version 2 and no sibling UIDs writes back the bytes it
// read. A title strip UID that names no widget is a bug alert. Nothing escapes the view's guard, and no boss
// outlives the host.

#include "framework/frame/PPlugIn.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredDataRead.h"
#include "listbox/views/PCSCListBoxContentView.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/IPanorama.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ClassID kListBoxBoss{0x9D00};
constexpr ImplementationID kContentViewImpl{0x81C53};

void ReadInto(const std::vector<uint8>& iBytes) {
    host::Host host;
    ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    host.Objects().DefineClass(
        kListBoxBoss, "list box",
        {{IControlView::kDefaultIID, kContentViewImpl}, {IPanorama::kDefaultIID, ImplementationID{0x81C5A}}});
    InterfacePtr<IControlView> view(
        static_cast<IControlView*>(CreateObject(kListBoxBoss, IControlView::kDefaultIID)));
    auto& contentView = dynamic_cast<PCSCListBoxContentView&>(*view);
    const std::vector<uint8> before = fuzz::WrittenForm(contentView, kContentViewImpl);

    const fuzz::ReadOutcome read = fuzz::ReadFrom(contentView, iBytes, kContentViewImpl);
    const std::vector<uint8> after = fuzz::WrittenForm(contentView, kContentViewImpl);
    if (!read.streamGood) {
        fuzz::Check(read.pending != kSuccess && after == before,
                    "a failed read changed the settings or passed");
        return;
    }
    if (read.pending != kSuccess)
        return; // read, but the title strip it names is no widget of this boss's database
    const bool plainVersion2 =
        iBytes.size() >= after.size() && iBytes[3] == 2 &&
        std::all_of(iBytes.begin(), iBytes.begin() + 3, [](uint8 b) { return b == 0; }) &&
        std::all_of(iBytes.begin() + 4, iBytes.begin() + 16, [](uint8 b) { return b == 0; });
    if (plainVersion2)
        fuzz::Check(std::equal(after.begin(), after.end(), iBytes.begin()),
                    "the settings read do not write back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadLeavingNothingBehind(ReadInto, data, size);
    return 0;
}
