/*
 * Passes the title context menu's state updates and actions to the list box's menu functions, each
 * inside a guarded entry under this file's tag. Both look up the list-box event handler of the
 * menu's widget and do nothing when there is none. Outside the running state, every entry is
 * disabled and every action is ignored.
 */
#include "listbox/menu/PCSCListBoxActionComponent.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "listbox/menu/ListBoxTitleMenu.h"
#include "sdk/actions/ActionStateList.h"

namespace {

constexpr FileTag kListBoxActionComponentTag = MakeFileTag("*LAC");

} // namespace

void PCSCListBoxActionComponent::UpdateActionStates(IActiveContext*, ActionStateList* ioListP, const PMPoint&,
                                                    IPMUnknown* iWidgetP) {
    GuardedEntry(kListBoxActionComponentTag, 92, [&] {
        if (PlugInState != kPlugInRunning) {
            // The list may be null, and then nothing is disabled.
            for (int32 n = 0; ioListP && n < ioListP->Length(); ++n)
                ioListP->SetNthActionState(n, kActionDisabled);
            return;
        }
        if (const PCSCListBoxEventHandler* handlerP = ListBoxEventHandlerOf(iWidgetP))
            UpdateTitleContextMenuStates(*handlerP, ioListP);
    });
}

void PCSCListBoxActionComponent::DoAction(IActiveContext*, ActionID iActionID, const PMPoint&,
                                          IPMUnknown* iWidgetP) {
    GuardedEntry(kListBoxActionComponentTag, 61, [&] {
        if (PlugInState != kPlugInRunning)
            return;
        if (const PCSCListBoxEventHandler* handlerP = ListBoxEventHandlerOf(iWidgetP))
            HandleTitleContextMenuAction(*handlerP, iActionID);
    });
}
