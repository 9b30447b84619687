#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;

// Whether the panel's check box (its tri-state data) is selected. A missing owner, panel data, widget or
// tri-state data is a programming error.
bool IsWidgetSelected(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// Checks (state 2) or unchecks (state 0) the view when its state differs; a hidden view is shown for the
// change and hidden again. iNotify: the check box tells its observers. A null view or one without
// tri-state data is a programming error.
void SetViewChecked(IControlView* iViewP, bool iChecked, bool iNotify);
// The same on the panel's widget: checked when iChecked is above 0.
void SetWidgetChecked(const IPMUnknown* iOwnerP, WidgetID iWidgetID, uint16 iChecked, bool iNotify);
