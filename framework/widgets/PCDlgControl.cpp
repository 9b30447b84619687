// The bare numbers that go with '*DCt' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PCDlgControl.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/ObserverAttachment.h"
#include "framework/frame/PlugInState.h"
#include "framework/text/TextConversions.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IWidgetParent.h"
#include "win/WinRegions.h"

namespace {

constexpr FileTag kDlgControlTag = MakeFileTag("*DCt");
// The whole widget tree of the dialog.
constexpr int32 kDialogWidgetSearchDepth = 9999;

} // namespace

// After the argument check, the panel data is queried from the observer's boss. A boss without
// panel data leaves the pointer null, and GetControlView then finds nothing.
PCDlgControl::PCDlgControl(WidgetID iWidgetID, IObserver* iObserverP, ProtocolID iProtocol)
    : mWidgetID(iWidgetID), mProtocol(iProtocol), mObserverP(iObserverP) {
    if (!iObserverP)
        SCArgCheckFailed(kDlgControlTag, 108, "iObserverP != NULL");
    mPanelData = InterfacePtr<IPanelControlData>(iObserverP);
}

PCDlgControl::~PCDlgControl() = default;

void PCDlgControl::Attach(WidgetID iWidgetID, IObserver* iObserverP) {
    if (!iObserverP)
        SCArgCheckFailed(kDlgControlTag, 295, "iObserverP != NULL");
    // Unlike the constructor, a boss without panel data is a programming error here.
    InterfacePtr<IPanelControlData> panelData(iObserverP);
    if (!panelData)
        FailBug(kDlgControlTag, 299);
    // The panel that holds the widget now, so the widget is looked up where it lives.
    mPanelData = std::move(panelData);
    mWidgetID = iWidgetID;
    mObserverP = iObserverP;
}

void PCDlgControl::AttachObserver(ProtocolID iProtocol) {
    // The widget's view is the subject owner; without a view, AttachToSubject does nothing.
    AttachToSubject(GetControlView(), iProtocol, mObserverP);
}

void PCDlgControl::AttachDefaultObserver() {
    // A default-constructed protocol counts as having no default protocol, so nothing is attached
    // or detached for it.
    if (mProtocol != ProtocolID{})
        AttachToSubject(GetControlView(), mProtocol, mObserverP);
}

void PCDlgControl::DetachObserver(ProtocolID iProtocol) {
    DetachFromSubject(GetControlView(), iProtocol, mObserverP);
}

void PCDlgControl::DetachDefaultObserver() {
    if (mProtocol != ProtocolID{})
        DetachFromSubject(GetControlView(), mProtocol, mObserverP);
}

bool PCDlgControl::HandleChange(ChangeID iChange, IPMUnknown* iWidgetP, void* iDataP) {
    const InterfacePtr<IControlView> view(iWidgetP);
    // Changes from other widgets' views, or from objects that are not views, answer false without
    // reaching OnChange.
    if (!view || view->GetWidgetID() != mWidgetID)
        return false;
    return OnChange(iChange, iDataP);
}

bool PCDlgControl::OnChange(ChangeID, void*) {
    return false;
}

void PCDlgControl::SetFrame(const PMRect& iFrame) {
    if (IControlView* view = GetControlView())
        view->SetFrame(iFrame, kTrue);
}

PMRect PCDlgControl::GetFrame() const {
    const IControlView* view = GetControlView();
    return view ? view->GetFrame() : PMRect();
}

void PCDlgControl::Resize(PMReal iWidth, PMReal iHeight) {
    if (IControlView* view = GetControlView())
        view->Resize(PMPoint(iWidth, iHeight), kTrue);
}

void PCDlgControl::MoveTo(PMReal iX, PMReal iY) {
    MoveTo(PMPoint(iX, iY));
}

void PCDlgControl::MoveTo(const PMPoint& iLeftTop) {
    if (IControlView* view = GetControlView())
        view->MoveTo(iLeftTop, kTrue);
}

void PCDlgControl::MoveBy(const PMPoint& iOffset) {
    if (IControlView* view = GetControlView()) {
        // The frame is read, shifted and set back, so the view keeps its size. A frame at
        // (10,10,50,30) moved by (5,-2) becomes (15,8,55,28).
        PMRect frame = view->GetFrame();
        frame.MoveRel(iOffset.X(), iOffset.Y());
        view->SetFrame(frame, kTrue);
    }
}

FrameBinding PCDlgControl::GetFrameBinding() const {
    const IControlView* view = GetControlView();
    return view ? view->GetFrameBinding() : kBindNone;
}

void PCDlgControl::SetFrameBinding(FrameBinding iBinding) {
    if (IControlView* view = GetControlView())
        view->SetFrameBinding(iBinding);
}

void PCDlgControl::Hilite() {
    if (IControlView* view = GetControlView())
        view->Hilite(kTrue);
}

void PCDlgControl::Unhilite() {
    if (IControlView* view = GetControlView())
        view->Unhilite(kTrue);
}

void PCDlgControl::Show(bool16 iShow) {
    if (IControlView* view = GetControlView())
        view->Show(iShow);
}

void PCDlgControl::Hide() {
    if (IControlView* view = GetControlView())
        view->Hide();
}

bool PCDlgControl::IsVisible() const {
    const IControlView* view = GetControlView();
    return view && view->IsVisible() != kFalse;
}

void PCDlgControl::Enable() {
    IControlView* view = GetControlView();
    // The enabled state is checked first, so a view that is already enabled gets no Enable call.
    if (view && view->IsEnabled() == kFalse)
        view->Enable(kTrue, kTrue);
}

void PCDlgControl::Disable() {
    IControlView* view = GetControlView();
    // Likewise, a view that is already disabled gets no call.
    if (view && view->IsEnabled() != kFalse)
        view->Enable(kFalse, kTrue);
}

bool PCDlgControl::IsEnabled() const {
    const IControlView* view = GetControlView();
    return view && view->IsEnabled() != kFalse;
}

void PCDlgControl::SetEnable(bool16 iEnable, bool16 iInvalidate) {
    if (IControlView* view = GetControlView())
        view->Enable(iEnable, iInvalidate);
}

void PCDlgControl::Validate() {
    if (IControlView* view = GetControlView())
        view->Validate(nullptr);
}

void PCDlgControl::Invalidate() {
    if (IControlView* view = GetControlView())
        view->Invalidate(nullptr);
}

void PCDlgControl::SetText(const PMString& iText) {
    // Only the stored text changes and the view is not touched. Each line break becomes a line
    // feed.
    mText = ReplaceLineBreaks(iText, u'\n');
}

void PCDlgControl::PassToPanel(int32 iValue) {
    IControlView* view = GetControlView();
    // Nothing moves without both a view and panel data. The caller's value goes to MoveWidget
    // unchanged.
    if (view && mPanelData)
        mPanelData->MoveWidget(view, iValue, kFalse);
}

void PCDlgControl::PassToParentPanel() {
    IControlView* view = GetControlView();
    if (!view)
        return;
    const InterfacePtr<IWidgetParent> parent(view);
    // Here, unlike the other operations, a view with no parent link or a parent without panel data
    // is a programming error, not a silent no-op.
    if (!parent)
        FailBug(kDlgControlTag, 724);
    const InterfacePtr<IPanelControlData> parentPanel(parent->GetParent());
    if (!parentPanel)
        FailBug(kDlgControlTag, 728);
    parentPanel->MoveWidget(view, 1, kFalse);
}

void PCDlgControl::SetRsrcID(RsrcID iResourceID) {
    if (IControlView* view = GetControlView()) {
        // Both IDs are set, the plug-in's first, so the resource is always one of this plug-in's.
        view->SetRsrcPluginID(kOwnPlugInID);
        view->SetRsrcID(iResourceID);
    }
}

RsrcID PCDlgControl::GetRsrcID() const {
    const IControlView* view = GetControlView();
    return view ? view->GetRsrcID() : 0;
}

bool PCDlgControl::GetVisibleState() const {
    const IControlView* view = GetControlView();
    return view && view->GetVisibleState() != kFalse;
}

PMRect PCDlgControl::GetBBox() const {
    const IControlView* view = GetControlView();
    return view ? view->GetBBox() : PMRect();
}

void PCDlgControl::ForceRedraw() {
    IControlView* view = GetControlView();
    if (!view)
        return;
    // The frame becomes a system rectangle and a region of that rectangle. The region is created
    // for this call and deleted right after ForceRedraw returns.
    const SysRect frame = view->GetFrame().ToSys();
    HRGN region = CreateRectRgn(frame.left, frame.top, frame.right, frame.bottom);
    view->ForceRedraw(region, kTrue);
    DeleteObject(region);
}

IControlView* PCDlgControl::GetControlView() const {
    // The widget is looked up anew on every call, across the depth of the whole widget tree, so a
    // widget moved within the dialog is still found. The view returned carries no reference for
    // the caller.
    return mPanelData ? mPanelData->FindWidget(mWidgetID, kDialogWidgetSearchDepth) : nullptr;
}

void PCDlgControl::AttachToSubject(IPMUnknown* iSubjectOwnerP, ProtocolID iProtocol, IObserver* iObserverP) {
    // The call does nothing when either pointer is null, so AttachObserver and
    // AttachDefaultObserver do nothing while the widget is missing.
    if (iObserverP && iSubjectOwnerP)
        AttachObserverTo(iObserverP, iSubjectOwnerP, iProtocol, IObserver::kDefaultIID);
}

void PCDlgControl::DetachFromSubject(IPMUnknown* iSubjectOwnerP, ProtocolID iProtocol,
                                     IObserver* iObserverP) {
    // The same null check applies, so detaching from a missing view does nothing.
    if (iObserverP && iSubjectOwnerP)
        DetachObserverFrom(iObserverP, iSubjectOwnerP, iProtocol, IObserver::kDefaultIID);
}
