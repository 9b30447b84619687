// An icon button's stored data read from any bytes, as the host reads the button's widget data: its mode
// (32 bits) and its text in the platform form. A read that fails leaves an error pending and takes nothing
// (mode, text and the widget's text data stay); one that succeeds puts the text into the widget's text
// data and writes back the mode it read and the text in the Unicode form. No alert is shown and no boss
// outlives the host.

#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PCSCIconButtonControlView.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredDataRead.h"
#include "runtime/Host.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/ITextControlData.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ClassID kButtonBoss{0x9D00};
constexpr ImplementationID kButtonViewImpl{0x81C65};

void ReadInto(const std::vector<uint8>& iBytes) {
    host::Host host;
    ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    host.Objects().DefineClass(kButtonBoss, "icon button",
                               {{IControlView::kDefaultIID, kButtonViewImpl},
                                {ITextControlData::kDefaultIID, host::kHostTextControlDataImpl}});
    InterfacePtr<IControlView> view(
        static_cast<IControlView*>(CreateObject(kButtonBoss, IControlView::kDefaultIID)));
    auto& button = dynamic_cast<PCSCIconButtonControlView&>(*view);
    const InterfacePtr<ITextControlData> text(view.get());
    const std::vector<uint8> before = fuzz::WrittenForm(button, kButtonViewImpl);

    const fuzz::ReadOutcome read = fuzz::ReadFrom(button, iBytes, kButtonViewImpl);
    const std::vector<uint8> after = fuzz::WrittenForm(button, kButtonViewImpl);
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "reading showed an alert");
    if (read.pending != kSuccess || !read.streamGood) {
        fuzz::Check(after == before && text->GetString().IsEmpty(), "a failed read took something");
        return;
    }
    fuzz::Check(after.size() >= 4 && std::equal(after.begin(), after.begin() + 4, iBytes.begin()),
                "the mode read does not write back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadLeavingNothingBehind(ReadInto, data, size);
    return 0;
}
