/*
 * Answers the host's request to rebuild the title context menu by handing the clicked list box's
 * event handler and this boss's action component to RebuildTitleContextMenu, inside a guarded
 * entry.
 */
#include "listbox/menu/PCSCListBoxDynamicMenu.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "listbox/menu/ListBoxTitleMenu.h"
#include "sdk/actions/IActionComponent.h"
#include "sdk/base/InterfacePtr.h"

namespace {

constexpr FileTag kDynamicMenuTag = MakeFileTag("*LDY");

} // namespace

void PCSCListBoxDynamicMenu::RebuildMenu(ActionID iDynamicActionID, IPMUnknown* iWidgetP) {
    GuardedEntry(kDynamicMenuTag, 64, [&] {
        // Only the title menu's rebuild action with a widget is handled, and a state past running
        // skips it.
        if (PlugInState > kPlugInRunning || iDynamicActionID != kRebuildTitleMenuActionID || !iWidgetP)
            return;
        const PCSCListBoxEventHandler* handlerP = ListBoxEventHandlerOf(iWidgetP);
        if (!handlerP)
            return;
        const InterfacePtr<IActionComponent> component(this);
        if (!component)
            FailBug(kDynamicMenuTag, 58);
        RebuildTitleContextMenu(*handlerP, component.get());
    });
}
