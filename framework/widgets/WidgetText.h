#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;
class PMString;

// Sets the view's text unless it shows that text already, so that an unchanged text tells no observer. A
// translatable key is compared, and set, as its translation. A null view or one without text data is a
// programming error.
void SetViewTextIfChanged(const IControlView* iViewP, const PMString& iText);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
void SetWidgetText(const IPMUnknown* iOwnerP, WidgetID iWidgetID, const PMString& iText);
