// A widget's tri-state data read from any bytes, as the host reads a widget's data: a version word that
// is not looked at, then the state. A read that fails leaves an error pending and the state as it was; one
// that succeeds takes the second word, whatever its value, and writes back as version 0 and that state.
// Nothing escapes the guard, no alert is shown, and no boss outlives the host.

#include "framework/frame/PPlugIn.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredDataRead.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"

#include <vector>

namespace {

constexpr ClassID kWidgetBoss{0x9D00};
constexpr ImplementationID kTriStateImpl{0x81C69};
constexpr int32 kStartState = 2;

void ReadInto(const std::vector<uint8>& iBytes) {
    host::Host host;
    ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    host.Objects().DefineClass(kWidgetBoss, "widget", {{ISCTriStateControlData::kDefaultIID, kTriStateImpl}});
    InterfacePtr<ISCTriStateControlData> data(
        static_cast<ISCTriStateControlData*>(CreateObject(kWidgetBoss, ISCTriStateControlData::kDefaultIID)));
    data->SetState(kStartState, kFalse);
    // The widget has no view to redraw: a bug alert, and its failure left with the host.
    host::AlertRecorder::Clear();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    const ErrorCode pending = fuzz::ReadFrom(*data, iBytes, kTriStateImpl).pending;
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "reading showed an alert");
    if (iBytes.size() < 8) {
        fuzz::Check(pending != kSuccess && data->GetState() == kStartState,
                    "a short read passed or changed the state");
        return;
    }
    fuzz::Check(pending == kSuccess, "a whole read failed");
    const std::vector<uint8> expected{0, 0, 0, 0, iBytes[4], iBytes[5], iBytes[6], iBytes[7]};
    fuzz::Check(fuzz::WrittenForm(*data, kTriStateImpl) == expected, "the state read does not write back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadLeavingNothingBehind(ReadInto, data, size);
    return 0;
}
