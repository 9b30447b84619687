/*
 * Builds, updates and answers the context menu of a list box's title strip, reaching the list box
 * through the panorama linked to the event handler's. RebuildTitleContextMenu removes the previous
 * show entries and separator, fills the shared ListBoxHiddenColumnIDs from the list box's
 * attributes, and adds a separator and one show action per hidden column.
 * UpdateTitleContextMenuStates enables and names the hide entry from the clicked column.
 * HandleTitleContextMenuAction hides the clicked column or shows the hidden column whose index the
 * action gives, so it relies on the list from the latest rebuild.
 */
#include "listbox/menu/ListBoxTitleMenu.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/text/KeyStrings.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/views/PCSCListBoxEventHandler.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "sdk/actions/ActionStateList.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IPanorama.h"

// Shared by the rebuild and the action handler: entry i of the list belongs to the show action
// kFirstShowColumnActionID + i.
std::vector<uint64> ListBoxHiddenColumnIDs;

namespace {

constexpr FileTag kTitleMenuTag = MakeFileTag("*LEH");

// What the show actions pass to the action manager: no option, the host's enabling flags, no option.
constexpr uint32 kShowActionEnablingFlags = 258;
constexpr PMReal kTitleMenuSeparatorPosition = 2.0;

// The list box's panorama that the event handler's boss links to (the title strip's link to the rows).
PCSCListBoxPanorama* TitleMenuLinkedPanorama(const PCSCListBoxEventHandler& iHandler,
                                             SourceLine iPanoramaLine, SourceLine iLinkLine) {
    // Each failing lookup calls FailBug with the caller's source-line argument.
    const InterfacePtr<IPanorama> panorama(&iHandler);
    const PCSCListBoxPanorama* listBoxPanoramaP = ListBoxPanoramaOf(panorama.get());
    if (!listBoxPanoramaP)
        FailBug(kTitleMenuTag, iPanoramaLine);
    PCSCListBoxPanorama* linkedP = listBoxPanoramaP->GetLinkedPanorama();
    if (!linkedP)
        FailBug(kTitleMenuTag, iLinkLine);
    return linkedP;
}

// A menu position is the action's offset from the hide action.
PMReal ShowEntryPosition(ActionID iActionID) {
    // Each show entry's position grows by one with its action ID, so the entries keep the list's
    // order.
    return static_cast<PMReal>(iActionID.Get() - kHideColumnActionID.Get());
}

} // namespace

PCSCListBoxEventHandler* ListBoxEventHandlerOf(const IPMUnknown* iObjectP) {
    const InterfacePtr<IEventHandler> handler(iObjectP);
    // Null when the object's event handler is not a PCSCListBoxEventHandler.
    return dynamic_cast<PCSCListBoxEventHandler*>(handler.get());
}

void RebuildTitleContextMenu(const PCSCListBoxEventHandler& iHandler, IActionComponent* iComponentP) {
    const ISession* session = GetExecutionContextSession();
    const InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    if (!application)
        FailBug(kTitleMenuTag, 660);
    const InterfacePtr<IActionManager> actionManager(application->QueryActionManager());
    if (!actionManager)
        FailBug(kTitleMenuTag, 664);
    const InterfacePtr<IMenuManager> menuManager(actionManager.get());
    if (!menuManager)
        FailBug(kTitleMenuTag, 667);

    const PMString menuPath(kTitleMenuPath);
    // The show actions were added one after another from the first ID, so removal stops at the
    // first ID the manager no longer knows.
    for (ActionID action = kFirstShowColumnActionID;
         action <= kLastShowColumnActionID && actionManager->IsValidAction(action);
         action = ActionID{action.Get() + 1}) {
        menuManager->RemoveMenuItem(menuPath, action);
        actionManager->RemoveAction(action, 0, PMString());
    }
    // The separator goes on every rebuild and comes back only when some column is hidden.
    menuManager->RemoveMenuItem(kTitleMenuSeparatorActionID);

    const InterfacePtr<ISCListBoxAttributes> attributes(TitleMenuLinkedPanorama(iHandler, 687, 690));
    if (!attributes)
        FailBug(kTitleMenuTag, 694);
    // Cleared before filling, so an empty result leaves no earlier IDs for the action handler to
    // use.
    ListBoxHiddenColumnIDs.clear();
    attributes->GetHiddenColumnIDs(/*iAll=*/0, &ListBoxHiddenColumnIDs);
    SCThrowGlobalError();
    // No hidden columns: the menu keeps only its fixed entries, without separator or show entries.
    if (ListBoxHiddenColumnIDs.empty())
        return;

    menuManager->AddMenuItem(kTitleMenuSeparatorActionID, PMString(kTitleMenuSeparatorPath),
                             kTitleMenuSeparatorPosition, 0, 0, 0, 0);
    for (std::size_t i = 0; i < ListBoxHiddenColumnIDs.size(); ++i) {
        const ActionID action{kFirstShowColumnActionID.Get() + static_cast<uint32>(i)};
        // The limit first: a title beyond the thirteenth entry is never asked for.
        if (action > kLastShowColumnActionID)
            break;
        const PMString title = attributes->GetColumnTitle(ListBoxHiddenColumnIDs[i]);
        SCThrowGlobalError();
        actionManager->AddAction(iComponentP, action,
                                 MakeKeyString("0x81C20mipifRtMouseSCListBox_ShowWithName", title),
                                 PMString(), 0, kShowActionEnablingFlags, 0, 0);
        menuManager->AddMenuItem(action, menuPath, ShowEntryPosition(action), 0, 0, 0, 0);
    }
}

void UpdateTitleContextMenuStates(const PCSCListBoxEventHandler& iHandler, ActionStateList* ioListP) {
    if (!ioListP || !GetExecutionContextSession())
        return;
    for (int32 n = 0; n < ioListP->Length(); ++n) {
        if (ioListP->GetNthAction(n) != kHideColumnActionID)
            continue;
        const PMString& title = iHandler.GetClickedColumnTitle();
        // The hide entry needs both a clicked column and a non-empty title; otherwise it is
        // disabled under the plain name.
        const bool enabled = iHandler.GetClickedColumnID() != kInvalidColumnID && !title.IsEmpty();
        ioListP->SetNthActionState(n, enabled ? kActionEnabled : kActionDisabled);
        ioListP->SetNthActionName(n, enabled
                                         ? MakeKeyString("0x81C20mipifRtMouseSCListBox_HideWithName", title)
                                         : PMString("0x81C20mipifRtMouseSCListBox_Hide"));
    }
}

void HandleTitleContextMenuAction(const PCSCListBoxEventHandler& iHandler, ActionID iActionID) {
    const InterfacePtr<ISCListBoxController> controller(TitleMenuLinkedPanorama(iHandler, 617, 620));
    if (!controller)
        FailBug(kTitleMenuTag, 624);
    if (iActionID == kHideColumnActionID) {
        controller->HideColumn(iHandler.GetClickedColumnID());
    } else {
        // Computed signed, so an action below the first show ID gives a negative index and is
        // ignored, as is one past the list.
        const int64 index = static_cast<int64>(iActionID.Get()) - kFirstShowColumnActionID.Get();
        if (index < 0 || index >= static_cast<int64>(ListBoxHiddenColumnIDs.size()))
            return;
        // The clicked column is passed as the column to show the hidden one before.
        controller->ShowColumn(ListBoxHiddenColumnIDs[static_cast<std::size_t>(index)],
                               iHandler.GetClickedColumnID());
    }
    SCThrowGlobalError();
}
