#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;

// The selected entry of a drop-down view (-1: none). A null view or one without a drop-down is a
// programming error.
int32 GetDropDownSelection(const IControlView* iViewP);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
int32 GetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// Selects the entry (-1: none); iNotify: the drop-down tells its observers.
void SetDropDownSelection(const IControlView* iViewP, int32 iIndex, bool iNotify);
void SetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID, int32 iIndex, bool iNotify);
