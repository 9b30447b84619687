// The bare numbers that go with '*UIW' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/WidgetHelpers.h"

#include "framework/failure/BugAlert.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

namespace {

// Every widget of a panel, however deep.
constexpr int32 kWholePanel = 9999;

} // namespace

// The panel data is queried from the owner itself, and the search goes through every nesting
// level; a widget that is not found answers null.
IControlView* FindPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, 160);
    const InterfacePtr<IPanelControlData> panel(iOwnerP);
    if (!panel)
        FailBug(kWidgetHelperTag, 164);
    return panel->FindWidget(iWidgetID, kWholePanel);
}

// The two report numbers let each caller name its own place for a null owner and for a missing
// widget.
IControlView* FindRequiredPanelWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID,
                                      SourceLine iNullOwnerLine, SourceLine iNoWidgetLine) {
    // Checked here as well, so a null owner is reported under the caller's number rather than the
    // plain lookup's.
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, iNullOwnerLine);
    IControlView* widget = FindPanelWidget(iOwnerP, iWidgetID);
    if (!widget)
        FailBug(kWidgetHelperTag, iNoWidgetLine);
    return widget;
}

// Attaching uses the required lookup, so a missing widget is a programming error here, unlike in
// detaching.
void AttachToWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol) {
    const IControlView* widget = FindRequiredPanelWidget(iOwnerP, iWidgetID, 50, 53);
    const InterfacePtr<IObserver> observer(iOwnerP);
    if (!observer)
        FailBug(kWidgetHelperTag, 56);
    const InterfacePtr<ISubject> subject(widget);
    if (!subject)
        FailBug(kWidgetHelperTag, 59);
    // IsAttached keeps the same observer from being attached twice for this protocol and
    // interface.
    if (!subject->IsAttached(observer.get(), iProtocol, IObserver::kDefaultIID))
        subject->AttachObserver(observer.get(), iProtocol, IObserver::kDefaultIID);
}

void DetachFromWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol) {
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, 77);
    // The plain lookup lets detaching end quietly once the widget has left the panel.
    const IControlView* widget = FindPanelWidget(iOwnerP, iWidgetID);
    if (!widget)
        return;
    const InterfacePtr<IObserver> observer(iOwnerP);
    if (!observer)
        FailBug(kWidgetHelperTag, 83);
    const InterfacePtr<ISubject> subject(widget);
    if (!subject)
        FailBug(kWidgetHelperTag, 86);
    if (subject->IsAttached(observer.get(), iProtocol, IObserver::kDefaultIID))
        subject->DetachObserver(observer.get(), iProtocol, IObserver::kDefaultIID);
}

void EnableWidgetView(IControlView* iViewP, bool iEnable) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 126);
    // The bool16 state is turned into bool before comparing; Enable gets kTrue as its second
    // argument on every call.
    if ((iViewP->IsEnabled() != kFalse) != iEnable)
        iViewP->Enable(iEnable ? kTrue : kFalse, kTrue);
}

void EnableWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, bool iEnable) {
    EnableWidgetView(FindRequiredPanelWidget(iOwnerP, iWidgetID, 141, 144), iEnable);
}

void SetViewTextIfChanged(const IControlView* iViewP, const PMString& iText) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 599);
    const InterfacePtr<ITextControlData> textData(iViewP);
    if (!textData)
        FailBug(kWidgetHelperTag, 603);
    // Both texts are compared in translated form: the current one always, the wanted one only when
    // it is translatable and not yet translated. An equal text is not set again.
    PMString current = textData->GetString();
    current.Translate();
    PMString wanted = iText;
    if (wanted.IsTranslatable() && !wanted.HasTranslated())
        wanted.Translate();
    if (!(wanted == current))
        textData->SetString(wanted, kTrue, kTrue, kTrue);
}

// Each widget variant finds its widget with the required lookup and its own report numbers, then
// hands it to the view version.
void SetWidgetText(const IPMUnknown* iOwnerP, WidgetID iWidgetID, const PMString& iText) {
    SetViewTextIfChanged(FindRequiredPanelWidget(iOwnerP, iWidgetID, 636, 639), iText);
}

namespace {

// The view is not null-checked here; its only caller passes a widget from the required lookup.
bool IsViewSelected(const IControlView* iViewP) {
    const InterfacePtr<ITriStateControlData> triState(iViewP);
    if (!triState)
        FailBug(kWidgetHelperTag, 379);
    return triState->IsSelected() != kFalse;
}

} // namespace

bool IsWidgetSelected(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    return IsViewSelected(FindRequiredPanelWidget(iOwnerP, iWidgetID, 392, 395));
}

void SetViewChecked(IControlView* iViewP, bool iChecked, bool iNotify) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 543);
    const InterfacePtr<ITriStateControlData> triState(iViewP);
    if (!triState)
        FailBug(kWidgetHelperTag, 547);
    // An unchanged state returns before the box is shown or any notification is asked for.
    const int32 wanted = iChecked ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected;
    if (triState->GetState() == wanted)
        return;
    const bool16 notify = iNotify ? kTrue : kFalse;
    // A visible box takes the new state directly.
    if (iViewP->IsVisible()) {
        triState->SetState(wanted, kTrue, notify);
        return;
    }
    // The change is made on a shown check box, as the user would see it made, and the box hidden again.
    iViewP->Show();
    triState->SetState(wanted, kTrue, notify);
    iViewP->Hide();
}

void SetWidgetChecked(const IPMUnknown* iOwnerP, WidgetID iWidgetID, uint16 iChecked, bool iNotify) {
    // Any nonzero iChecked counts as checked, so 2 checks the box just as 1 does.
    SetViewChecked(FindRequiredPanelWidget(iOwnerP, iWidgetID, 580, 583), iChecked > 0, iNotify);
}

int32 GetDropDownSelection(const IControlView* iViewP) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 224);
    // A view without a drop-down controller is a programming error, as it is when setting the
    // selection.
    const InterfacePtr<IDropDownListController> dropDown(iViewP);
    if (!dropDown)
        FailBug(kWidgetHelperTag, 228);
    return dropDown->GetSelected();
}

int32 GetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID) {
    return GetDropDownSelection(FindRequiredPanelWidget(iOwnerP, iWidgetID, 241, 244));
}

void SetDropDownSelection(const IControlView* iViewP, int32 iIndex, bool iNotify) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 437);
    const InterfacePtr<IDropDownListController> dropDown(iViewP);
    if (!dropDown)
        FailBug(kWidgetHelperTag, 441);
    // The index is passed on without a range check here; Select always gets kTrue as its second
    // argument.
    dropDown->Select(iIndex, kTrue, iNotify ? kTrue : kFalse);
}

void SetWidgetDropDownSelection(const IPMUnknown* iOwnerP, WidgetID iWidgetID, int32 iIndex, bool iNotify) {
    SetDropDownSelection(FindRequiredPanelWidget(iOwnerP, iWidgetID, 456, 459), iIndex, iNotify);
}
