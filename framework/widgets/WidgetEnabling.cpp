// The bare numbers that go with '*UIW' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/WidgetEnabling.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/FindPanelWidget.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "sdk/widgets/IControlView.h"

void EnableWidgetView(IControlView* iViewP, bool iEnable) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 126);
    if ((iViewP->IsEnabled() != kFalse) != iEnable)
        iViewP->Enable(iEnable ? kTrue : kFalse, kTrue);
}

void EnableWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, bool iEnable) {
    EnableWidgetView(FindRequiredPanelWidget(iOwnerP, iWidgetID, 141, 144), iEnable);
}
