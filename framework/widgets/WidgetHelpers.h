#pragma once

#include "framework/failure/BugAlert.h"
#include "framework/failure/FileTag.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

class PMString;

// The helpers that reach a panel's widgets by the panel's owner and a widget ID, or a widget by its view:
// find it, attach to it, and read or set its text, state, check box or drop-down.

// The widget with the ID anywhere under the panel (or dialog) whose boss carries the owner, or null. The
// owner is any interface of that boss, such as the panel's observer. The view carries no reference of the
// caller: the panel holds it. A null owner or a boss without panel data is a programming error.
IControlView* FindPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// What the helpers that take an owner and a widget ID share: a null owner, a boss without panel data and
// a missing widget are programming errors, each reported with the caller's line.
IControlView* FindRequiredPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID,
                                      SourceLine iNullOwnerLine, SourceLine iNoWidgetLine);

// The widget helpers report under one tag.
inline constexpr FileTag kWidgetHelperTag = MakeFileTag("*UIW");

// The interface of the view's widget, with a reference for the caller; a missing view or interface is a
// programming error reported at the place given.
template <class Interface>
InterfacePtr<Interface> RequireViewInterface(const IControlView* iViewP, FileTag iTag, SourceLine iLine) {
    InterfacePtr<Interface> found(iViewP);
    if (!found)
        FailBug(iTag, iLine);
    return found;
}

// Attaches the owner's observer (interface 282 of the owner's boss) to the subject of the panel's widget
// for the protocol, unless it is attached already. A missing owner, panel data, widget, observer or
// subject is a programming error.
void AttachToWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol);
// Detaches it when it is attached. A widget that is no longer there ends it quietly; a missing owner,
// panel data, observer or subject is a programming error.
void DetachFromWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol);

// Enables or disables the view when its state differs. A null view is a programming error.
void EnableWidgetView(IControlView* iViewP, bool iEnable);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
void EnableWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, bool iEnable);

// Sets the view's text unless it shows that text already, so that an unchanged text tells no observer. A
// translatable key is compared, and set, as its translation. A null view or one without text data is a
// programming error.
void SetViewTextIfChanged(const IControlView* iViewP, const PMString& iText);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
void SetWidgetText(const IPMUnknown* iOwnerP, WidgetID iWidgetID, const PMString& iText);

// Whether the panel's check box (its tri-state data) is selected. A missing owner, panel data, widget or
// tri-state data is a programming error.
bool IsWidgetSelected(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// Checks (state 2) or unchecks (state 0) the view when its state differs; a hidden view is shown for the
// change and hidden again. iNotify: the check box tells its observers. A null view or one without
// tri-state data is a programming error.
void SetViewChecked(IControlView* iViewP, bool iChecked, bool iNotify);
// The same on the panel's widget: checked when iChecked is above 0.
void SetWidgetChecked(const IPMUnknown* iOwnerP, WidgetID iWidgetID, uint16 iChecked, bool iNotify);

// The selected entry of a drop-down view (-1: none). A null view or one without a drop-down is a
// programming error.
int32 GetDropDownSelection(const IControlView* iViewP);
// The same on the panel's widget; a missing owner, panel data or widget is a programming error.
int32 GetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID);

// Selects the entry (-1: none); iNotify: the drop-down tells its observers.
void SetDropDownSelection(const IControlView* iViewP, int32 iIndex, bool iNotify);
void SetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID, int32 iIndex, bool iNotify);
