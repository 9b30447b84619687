/*
 * Reads and sets the check state of tri-state check boxes, given either as a view or as a widget
 * ID looked up on a panel through FindRequiredPanelWidget. Setting compares the current state
 * first and writes only a changed one. The caller's notify choice is passed on to the control.
 */
#include "framework/widgets/CheckBoxState.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITriStateControlData.h"

namespace {

bool IsViewSelected(const IControlView* iViewP) {
    // Queries the tri-state data from the view itself.
    const InterfacePtr<ITriStateControlData> triState(iViewP);
    if (!triState)
        FailBug(kWidgetHelperTag, 379);
    return triState->IsSelected() != kFalse;
}

} // namespace

bool IsWidgetSelected(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    return IsViewSelected(FindRequiredPanelWidget(iOwnerP, iWidgetID, 392, 395));
}

void SetViewChecked(IControlView* iViewP, bool iChecked, bool iNotify) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 543);
    const InterfacePtr<ITriStateControlData> triState(iViewP);
    if (!triState)
        FailBug(kWidgetHelperTag, 547);
    const int32 wanted = iChecked ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected;
    // Already in the wanted state: it returns without writing, so no observer is told of a change
    // that did not happen.
    if (triState->GetState() == wanted)
        return;
    const bool16 notify = iNotify ? kTrue : kFalse;
    if (iViewP->IsVisible()) {
        triState->SetState(wanted, kTrue, notify);
        return;
    }
    // The change is made on a shown check box, as the user would see it made, and the box hidden again.
    iViewP->Show();
    triState->SetState(wanted, kTrue, notify);
    iViewP->Hide();
}

void SetWidgetChecked(const IPMUnknown* iOwnerP, WidgetID iWidgetID, uint16 iChecked, bool iNotify) {
    // Any nonzero iChecked counts as checked.
    SetViewChecked(FindRequiredPanelWidget(iOwnerP, iWidgetID, 580, 583), iChecked > 0, iNotify);
}
