// The resource reader's result loaded into a host, as the plug-in loader does: the host defines the
// classes and add-ins, builds the panels (handing their stored data over to the persistence functions),
// shows each panel, resizes it by its widgets' bindings and paints it, builds and opens each dialog,
// opens each declared menu and chooses its first entry, asks the declared error-string services for a
// text, starts and stops the declared start-up services and forgets the plug-in again. Every refusal is a
// std::runtime_error or (a class or interface defined twice) std::invalid_argument, a load leaves no
// error pending whether it was refused or not (the host takes back what a reader of stored data left),
// and once the host is gone no boss is left alive.
//
// Stored data reaches fuzz::StoredValuesReader (implementation 0x9F11, alone on the widget class 0x9F10),
// which reads typed values: a kind as {"i16": n}, then the value.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredValuesReader.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/graphics/ports/CountingViewPort.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"

#include <stdexcept>
#include <string>

namespace {

void LoadResources(host::Host& ioHost, const host::ResourceSet& iResources) {
    try {
        ioHost.LoadResources(iResources);
    } catch (const std::exception&) {
        fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "a refused load left an error pending");
        throw;
    }
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "a load left an error pending");
}

// Grows the panel, so that its widgets follow the edges they are bound to, then shrinks it below its
// widgets' margins, painting after each.
void ShowResizeAndPaint(host::Host& ioHost, WidgetID iPanel, host::CountingViewPort& ioPort) {
    if (!ioHost.UI().Panels().Show(iPanel))
        return;
    IControlView* view = ioHost.UI().Panels().Find(iPanel);
    host::Window* window = ioHost.Desktop().Windows().Find(iPanel);
    window->SetPort(&ioPort);
    window->Paint();
    const PMRect frame = view->GetFrame();
    view->SetFrame(PMRect(frame.Left(), frame.Top(), frame.Right() + 37.5, frame.Bottom() + 53));
    window->Paint();
    view->SetFrame(PMRect(frame.Left(), frame.Top(), frame.Left() + 3, frame.Top() + 2));
    window->Paint();
}

void OpenAndCloseEachDialog(host::Host& ioHost, const host::ResourceSet& iResources) {
    for (const host::DialogResource& dialog : iResources.dialogs) {
        const ResourceDescriptor descriptor{{}, iResources.plugin, kViewRsrcType, dialog.resourceID};
        if (IDialog* made = ioHost.UI().CreateDialog(descriptor, 0, kTrue, kFalse, nullptr)) {
            made->Open();
            made->Close();
        }
    }
}

void OpenEachMenu(host::Host& ioHost, const host::ResourceSet& iResources) {
    for (const host::MenuEntryResource& entry : iResources.menus) {
        const host::OpenMenu& menu = ioHost.UI().Menus().Open(entry.path, nullptr, PMPoint());
        if (!menu.entries.empty())
            ioHost.UI().Menus().Choose(menu.entries.front().action);
        ioHost.UI().Menus().Dismiss();
    }
}

void LoadIntoHost(const std::string& iText) {
    // Before the host, which closes the windows that paint into it.
    host::CountingViewPort port;
    host::Host host;
    fuzz::StoredValuesReader::Define(host.Objects());
    const host::ResourceSet resources = host::ResourceSet::FromJson(iText);
    LoadResources(host, resources);
    for (const host::WidgetResource& panel : resources.panels)
        ShowResizeAndPaint(host, panel.id, port);
    OpenAndCloseEachDialog(host, resources);
    OpenEachMenu(host, resources);
    ErrorUtils::PMGetErrorString(static_cast<ErrorCode>(resources.plugin.Get()));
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
