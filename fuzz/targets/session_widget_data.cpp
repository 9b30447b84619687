// The widget data kept in the session file, from any bytes: the file read as the demo host's --session
// reads it, and its widget entries handed to the notes panel's widgets (the list box's column layout among
// them) as their persistence functions read. The file is refused with a std::runtime_error, or its entries
// load (or one is refused, naming it, with no error left pending); either way no alert is raised, its widget
// data saved again gives a file that reads back whole, and the panel closes and shows again.

#include "framework/frame/PPlugIn.h"
#include "framework/frame/PlugInState.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/StoredDataRead.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/session/SessionData.h"
#include "runtime/ui/PanelList.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/ui/WidgetSessionData.h"
#include "sdk/errors/ErrorUtils.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr PluginID kQuillary{0x81C20};
constexpr WidgetID kNotesPanel{0x81C21};

void LoadIntoTheNotesPanel(const std::vector<uint8>& iBytes) {
    // Most inputs are refused by the file's reader: they need no panel.
    host::SessionData session;
    try {
        session = host::SessionDataFromBytes(iBytes, "fuzz");
    } catch (const std::runtime_error&) {
        return;
    }

    // Read once: every input meets the same resources.
    static const host::ResourceSet kResources = host::ResourceSet::FromFile(QLRY_RESOURCES_PATH);
    host::Host host;
    ThePlugIn.RegisterImplementations(kQuillary);
    host.LoadResources(kResources);
    PlugInState = kPlugInRunning;
    fuzz::Check(host.UI().Panels().Show(kNotesPanel), "the notes panel did not show");
    try {
        host::LoadWidgetData(host, session);
    } catch (const std::runtime_error&) {
        // Refused, naming the entry; the entries before it were read.
    }
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "loading left an error pending");
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "loading raised an alert");

    host::SaveWidgetData(host, session);
    fuzz::Check(host::SessionDataFromBytes(host::SessionDataToBytes(session), "saved") == session,
                "the saved file reads back otherwise");
    // The panel closes and opens again over what was read, as in the next run.
    host.UI().Panels().Close(host.UI().Panels().GetUID(kNotesPanel));
    fuzz::Check(host.UI().Panels().Show(kNotesPanel), "the notes panel did not show again");
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "showing the panel again raised an alert");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadLeavingNothingBehind(&LoadIntoTheNotesPanel, data, size);
    return 0;
}
