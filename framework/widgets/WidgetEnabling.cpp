/*
 * Enables or disables widgets, comparing the view's current state first so that an unchanged view
 * gets no Enable call.
 */
#include "framework/widgets/WidgetEnabling.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/widgets/IControlView.h"

void EnableWidgetView(IControlView* iViewP, bool iEnable) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 126);
    // IsEnabled is turned into bool before comparing, so any nonzero bool16 counts as enabled.
    if ((iViewP->IsEnabled() != kFalse) != iEnable)
        iViewP->Enable(iEnable ? kTrue : kFalse, kTrue);
}

void EnableWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, bool iEnable) {
    EnableWidgetView(FindRequiredPanelWidget(iOwnerP, iWidgetID, 141, 144), iEnable);
}
