#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/base/IPMUnknown.h"

class IControlView;

// The widget with the ID anywhere under the panel (or dialog) whose boss carries the owner, or null. The
// owner is any interface of that boss, such as the panel's observer. The view carries no reference of the
// caller: the panel holds it. A null owner or a boss without panel data is a programming error.
IControlView* FindPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// What the helpers that take an owner and a widget ID share: a null owner, a boss without panel data and
// a missing widget are programming errors, each reported with the caller's line.
IControlView* FindRequiredPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID,
                                      SourceLine iNullOwnerLine, SourceLine iNoWidgetLine);
