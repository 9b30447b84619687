#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;

// Enables or disables the view when its state differs. A null view is a programming error.
void EnableWidgetView(IControlView* iViewP, bool iEnable);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
void EnableWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, bool iEnable);
