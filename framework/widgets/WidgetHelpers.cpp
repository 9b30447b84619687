#include "framework/widgets/WidgetHelpers.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IPanelControlData.h"

namespace {

// Every widget of a panel, however deep.
constexpr int32 kWholePanel = 9999;

} // namespace

IControlView* FindPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, 160);
    const InterfacePtr<IPanelControlData> panel(iOwnerP);
    if (!panel)
        FailBug(kWidgetHelperTag, 164);
    return panel->FindWidget(iWidgetID, kWholePanel);
}

IControlView* FindRequiredPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID,
                                      SourceLine iNullOwnerLine, SourceLine iNoWidgetLine) {
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, iNullOwnerLine);
    IControlView* widget = FindPanelWidget(iOwnerP, iWidgetID);
    if (!widget)
        FailBug(kWidgetHelperTag, iNoWidgetLine);
    return widget;
}
