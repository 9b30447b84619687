/*
 * Reads and sets a drop-down's selected entry, either on a given view or on a widget found through
 * its owner's panel. The widget-ID versions only locate the view and hand it to the view versions.
 */
#include "framework/widgets/DropDownSelection.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"

int32 GetDropDownSelection(const IControlView* iViewP) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 224);
    // The drop-down controller is queried from the view's boss; the numbers given to FailBug are
    // report lines.
    const InterfacePtr<IDropDownListController> dropDown(iViewP);
    if (!dropDown)
        FailBug(kWidgetHelperTag, 228);
    return dropDown->GetSelected();
}

int32 GetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    // The two numbers are report lines handed to FindRequiredPanelWidget for its failures.
    return GetDropDownSelection(FindRequiredPanelWidget(iOwnerP, iWidgetID, 241, 244));
}

void SetDropDownSelection(const IControlView* iViewP, int32 iIndex, bool iNotify) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 437);
    const InterfacePtr<IDropDownListController> dropDown(iViewP);
    if (!dropDown)
        FailBug(kWidgetHelperTag, 441);
    // The second argument is always kTrue; only the notification flag follows the caller.
    dropDown->Select(iIndex, kTrue, iNotify ? kTrue : kFalse);
}

void SetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID, int32 iIndex, bool iNotify) {
    SetDropDownSelection(FindRequiredPanelWidget(iOwnerP, iWidgetID, 456, 459), iIndex, iNotify);
}
