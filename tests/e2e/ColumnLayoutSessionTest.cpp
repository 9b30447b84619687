/*
 * Checks end to end that the notes list's column layout outlives its host. One host loads the
 * module, changes order, width, visibility and sort through the list's controller and attributes,
 * and saves the widget data. A second host loads the module, restores that data and reads the
 * layout back. No alert may be raised anywhere on the way.
 */
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/session/SessionData.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/ui/WidgetSessionData.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The module's plug-in ID, under which the loader loads it.
constexpr PluginID kQuillary{0x81C20};
constexpr WidgetID kNotesPanel{0x81C21};
constexpr WidgetID kNotesList{0x81C43};
// Column IDs as the list box takes them.
constexpr uint64 kAuthor = 0;
constexpr uint64 kExcerpt = 1;
constexpr uint64 kCreated = 2;
constexpr uint64 kModified = 4;

// Expects the notes panel to be found among the host's panels.
IControlView* NotesList(host::Host& ioHost) {
    return InterfacePtr<IPanelControlData>(ioHost.UI().Panels().Find(kNotesPanel))->FindWidget(kNotesList, 1);
}

// The notes list's column layout, as a user changed it in one host, comes back from the saved session in
// the next: column order, widths, hidden columns and sort keys.
TEST(ColumnLayoutSessionTest, TheColumnLayoutTravelsThroughTheSessionData) {
    // The recorder is static, so it is cleared first and the last check sees only this test's
    // alerts.
    host::AlertRecorder::Clear();
    host::SessionData saved;
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, kQuillary);
        const InterfacePtr<ISCListBoxController> list(NotesList(host));
        // Moves the modified column to the author column's place, which puts it first: visible
        // order becomes kModified, kAuthor, kExcerpt.
        list->MoveColumn(kModified, kAuthor);
        list->SetColumnWidth(kExcerpt, 150.0, 0);
        // Hidden, so it must be absent from the visible IDs read back later.
        list->HideColumn(kCreated);
        // Only the sort column's ID is checked afterwards, not the 2 passed with it.
        InterfacePtr<ISCListBoxAttributes>(NotesList(host))->SetSortColumn(kAuthor, 2);
        // Saved while the first host still exists, before the scope ends.
        host::SaveWidgetData(host, saved);
    }
    // The streamed text gives the reason when more than one widget was saved.
    ASSERT_EQ(saved.widgets.size(), 1u) << "the attributes; the rows view names its siblings by UID";
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, kQuillary);
        // Restored before anything reads the list, so the values read back come from saved and not
        // from defaults.
        host::LoadWidgetData(host, saved);
        const InterfacePtr<ISCListBoxAttributes> attributes(NotesList(host));
        std::vector<uint64> columns;
        attributes->GetVisibleColumnIDs(&columns);
        EXPECT_THAT(columns, ElementsAre(kModified, kAuthor, kExcerpt));
        PMReal width = 0.0;
        // The value returned by GetColumnWidth is what is compared.
        EXPECT_EQ(attributes->GetColumnWidth(width, kExcerpt, 0), 150.0);
        std::vector<SCListBoxSortSpec> keys;
        attributes->GetSortSpecs(&keys);
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].columnID, kAuthor);
    }
    // Checked after both hosts are gone, so it covers loading, saving and restoring.
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

} // namespace
