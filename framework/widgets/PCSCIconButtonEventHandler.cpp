// The bare numbers that go with '*IEH' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PCSCIconButtonEventHandler.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "framework/widgets/PCSCIconButtonControlView.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/IEvent.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITracker.h"
#include "win/WinRegions.h"

#include <cmath>

namespace {

constexpr FileTag kIconButtonHandlerTag = MakeFileTag("*IEH");

// Fetches the boss's control view and requires it to be an icon button view; any other view, or
// none, is reported as a bug under iLine.
PCSCIconButtonControlView& RequireButtonView(const IPMUnknown* iHandlerP, SourceLine iLine) {
    const InterfacePtr<IControlView> view(iHandlerP, IControlView::kDefaultIID);
    auto* button = dynamic_cast<PCSCIconButtonControlView*>(view.get());
    if (button == nullptr)
        FailBug(kIconButtonHandlerTag, iLine);
    return *button;
}

} // namespace

// handled becomes kTrue only at the end of the guarded body, so a body cut short returns kFalse.
bool16 PCSCIconButtonEventHandler::LButtonDn(IEvent* iEventP) {
    bool16 handled = kFalse;
    GuardedEntry(kIconButtonHandlerTag, 163, [&] {
        PCSCIconButtonControlView& view = RequireButtonView(this, 91);
        const int32 mode = view.GetPopupMode();
        if (mode == PCSCIconButtonControlView::kPushButton) {
            // A new tracker is created for every press on a push button.
            InterfacePtr<ITracker> tracker(
                static_cast<ITracker*>(CreateObject(kTrackerBoss, ITracker::kDefaultIID)));
            if (!tracker)
                FailBug(kIconButtonHandlerTag, 151);
            // SetupTracker ties the tracker to this view. If BeginTracking refuses, the
            // InterfacePtr releases the tracker when the block ends.
            tracker->SetupTracker(&view, nullptr, nullptr);
            // An accepted tracker belongs to the host's tracking loop, which lets it go at the end.
            if (tracker->BeginTracking(iEventP) != 0)
                tracker.forget();
        } else {
            OpenPopupMenu(iEventP, view, mode);
        }
        // Both modes redraw the button so that its new look appears.
        view.Invalidate();
        handled = kTrue;
    });
    return handled;
}

void PCSCIconButtonEventHandler::OpenPopupMenu(IEvent* iEventP, PCSCIconButtonControlView& ioView,
                                               int32 iMode) {
    // The base handler sees the press before the menu opens.
    CEventHandler::LButtonDn(iEventP);
    const InterfacePtr<ITextControlData> text(this, ITextControlData::kDefaultIID);
    if (!text)
        FailBug(kIconButtonHandlerTag, 99);
    const PMString menuPath = text->GetString();
    // An empty text opens no menu and does not select the button, yet LButtonDn still counts the
    // press as handled.
    if (menuPath.IsEmpty())
        return;
    const InterfacePtr<IMenuManager> menus(QueryMenuManager());
    if (!menus)
        FailBug(kIconButtonHandlerTag, 110);
    // The button's box in global coordinates gives both the anchor and the rectangle passed with
    // the menu.
    const PMRect box = ioView.WindowToGlobal(ioView.GetBBox());
    const SysRect systemBox = box.ToSys();
    // Coordinates are truncated toward zero. For a box from (10.7, 20.2) to (50.9, 40.6),
    // kPopupBelow anchors at (10, 40) and any other mode at (50, 20).
    const PMPoint anchor = iMode == PCSCIconButtonControlView::kPopupBelow
                               ? PMPoint(std::trunc(box.Left()), std::trunc(box.Bottom()))
                               : PMPoint(std::trunc(box.Right()), std::trunc(box.Top()));
    const PMPoint clickPoint = iEventP->GetScreenPoint();
    const InterfacePtr<ISCTriStateControlData> state(this, ISCTriStateControlData::kDefaultIID);
    if (!state)
        FailBug(kIconButtonHandlerTag, 129);
    // The button is selected and redrawn before PopUpMenu runs, so it looks selected while the
    // menu is open; LButtonUp deselects it.
    state->Select(kTrue);
    const SysRect windowBox = ioView.GetBBox().ToSys();
    // The region covers the view's bounding box in window coordinates and is deleted right after
    // the redraw.
    HRGN region = CreateRectRgn(windowBox.left, windowBox.top, windowBox.right, windowBox.bottom);
    ioView.ForceRedraw(region, 1);
    DeleteObject(region);
    menus->PopUpMenu(menuPath, anchor, clickPoint, kFalse, &ioView, &systemBox);
}

bool16 PCSCIconButtonEventHandler::LButtonUp(IEvent*) {
    bool16 handled = kFalse;
    GuardedEntry(kIconButtonHandlerTag, 196, [&] {
        PCSCIconButtonControlView& view = RequireButtonView(this, 182);
        // A push button returns unhandled here, because its release belongs to the tracker.
        if (view.GetPopupMode() == PCSCIconButtonControlView::kPushButton)
            return;
        const InterfacePtr<ISCTriStateControlData> state(this, ISCTriStateControlData::kDefaultIID);
        if (!state)
            FailBug(kIconButtonHandlerTag, 188);
        state->Deselect(kTrue);
        view.Invalidate();
        handled = kTrue;
    });
    return handled;
}
