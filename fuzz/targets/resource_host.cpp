// The resource reader's result loaded into a host, as the plug-in loader does: the host defines the
// classes and add-ins, builds the panels, builds and opens each dialog, starts and stops the declared
// start-up services and forgets the plug-in again. Every refusal is a std::runtime_error or (a class or
// interface defined twice) std::invalid_argument, and once the host is gone no boss is left alive.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/widgets/UserInterface.h"
#include "sdk/widgets/IDialog.h"

#include <stdexcept>
#include <string>

namespace {

void OpenAndCloseEachDialog(host::Host& ioHost, const host::ResourceSet& iResources) {
    for (const host::DialogResource& dialog : iResources.dialogs) {
        const ResourceDescriptor descriptor{{}, iResources.plugin, kViewRsrcType, dialog.resourceID};
        if (IDialog* made = ioHost.UI().CreateDialog(descriptor, 0, kTrue, kFalse, nullptr)) {
            made->Open();
            made->Close();
        }
    }
}

void LoadIntoHost(const std::string& iText) {
    host::Host host;
    const host::ResourceSet resources = host::ResourceSet::FromJson(iText);
    host.LoadResources(resources);
    for (const host::WidgetResource& panel : resources.panels)
        host.UI().Panels().Show(panel.id);
    OpenAndCloseEachDialog(host, resources);
    host.StartPlugIns();
    host.StopPlugIns();
    host.ForgetPlugIn(resources.plugin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int bossesBefore = host::ObjectModel::LiveBossCount();
    try {
        LoadIntoHost(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
    fuzz::Check(host::ObjectModel::LiveBossCount() == bossesBefore, "a boss outlived its host");
    host::AlertRecorder::Clear();
    host::ErrorLogRecorder::Clear();
    return 0;
}
