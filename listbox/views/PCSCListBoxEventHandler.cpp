/*
 * Turns keyboard, mouse and wheel events into list-box actions for two kinds of widget: the rows
 * area, whose boss carries the attributes and controller, and the title strip, which reaches the
 * attributes through its panorama's linked panorama. IsRowsArea tells the two apart, and each
 * entry point branches on it. Each public entry returns kFalse once the plug-in state is past
 * kPlugInRunning, then runs its work inside a guarded entry. A failed check there raises a bug
 * alert or throw tagged with this file, and the answer keeps whatever value was set before the
 * failure. Right clicks in the title strip store the clicked column and title, which the title
 * context menu reads back through the handler's getters.
 */
#include "listbox/views/PCSCListBoxEventHandler.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEscapeOwner.h"
#include "sdk/widgets/IEvent.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/ITracker.h"
#include "sdk/widgets/IWidgetParent.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr FileTag kEventHandlerTag = MakeFileTag("*LEH");
// Used for the wheel arithmetic; the column-edge checks elsewhere use kCoordinateTolerance.
constexpr PMReal kHandlerTolerance = 1e-8;
// Menus open this far right of and below the click.
constexpr PMReal kMenuOffset = 3.0;
const char* const kTitleContextMenuPath = "0x81C20Ostrel UI Table Title Context Menu";

// Wheel amounts and scroll steps within the tolerance count as zero, so tiny values neither scroll
// nor count as a wheel turn.
bool IsNearZero(PMReal iValue) {
    return std::abs(iValue) <= kHandlerTolerance;
}

// The scroll step on one axis kept so that the offset stays inside [0, range].
PMReal ClampedStep(PMReal iOffset, PMReal iStep, PMReal iRange) {
    // Overshooting either way snaps to the nearer end. With offset 90, step 20 and range 100, the
    // sum 110 exceeds 100, so the step becomes 10. With offset 10 and step -30, the sum -20 is
    // within range but below zero, so the next check returns -10.
    if (std::abs(iOffset + iStep) > iRange + kHandlerTolerance)
        return iStep >= -kHandlerTolerance ? iRange - iOffset : -iOffset;
    if (iOffset + iStep < -kHandlerTolerance)
        return -iOffset;
    return iStep;
}

// The menu manager is fetched on each call; its absence is a bug alert reported under the caller's
// line.
void PopUpMenu(const PMString& iPath, const PMPoint& iClickPoint, bool16 iFlag, IControlView* iWidgetP,
               SourceLine iMenuManagerLine) {
    const InterfacePtr<IMenuManager> menuManager(QueryMenuManager());
    if (!menuManager)
        FailBug(kEventHandlerTag, iMenuManagerLine);
    const PMPoint where(iClickPoint.X() + kMenuOffset, iClickPoint.Y() + kMenuOffset);
    // The shifted point places the menu, and the unshifted click is passed along as well.
    menuManager->PopUpMenu(iPath, where, iClickPoint, iFlag, iWidgetP, nullptr);
    // Turns an error the menu manager left in the global error state into a throw.
    SCThrowGlobalError();
}

} // namespace

// Keys.

bool16 PCSCListBoxEventHandler::KeyDown(IEvent* iEventP) {
    if (PlugInState > kPlugInRunning)
        return kFalse;
    bool16 handled = kFalse;
    // Keys other than Escape and the two arrows stay unhandled, so the host can pass them on.
    GuardedEntry(kEventHandlerTag, 435, [&] {
        const VirtualKey key = iEventP->GetVirtualKey();
        if (key == kVirtualEscapeKey) {
            handled = HandleEscape();
        } else if (key == kVirtualDownArrowKey || key == kVirtualUpArrowKey) {
            MoveSelectionByArrowKey(iEventP);
            handled = kTrue;
        }
    });
    return handled;
}

// Answers kFalse when a parent offers IEscapeOwner, leaving Escape to it. Otherwise it reports
// Escape handled even when this handler did not hold the focus.
bool16 PCSCListBoxEventHandler::HandleEscape() {
    const InterfacePtr<IWidgetParent> parent(this);
    if (!parent)
        FailBug(kEventHandlerTag, 209);
    // A dialog-like container around the list box takes Escape itself.
    const InterfacePtr<IPMUnknown> escapeOwner(parent->QueryParentFor(IEscapeOwner::kDefaultIID));
    if (escapeOwner)
        return kFalse;
    const InterfacePtr<IApplication> application(QueryApplication());
    if (!application)
        FailBug(kEventHandlerTag, 416);
    const InterfacePtr<IKeyFocus> keyFocus(application.get());
    if (!keyFocus)
        FailBug(kEventHandlerTag, 419);
    // Gives up the focus only when this handler holds it, so Escape never takes the focus from
    // another widget.
    if (keyFocus->GetKeyFocusHolder() == static_cast<IEventHandler*>(this))
        keyFocus->GiveUpKeyFocus(kTrue);
    return kTrue;
}

void PCSCListBoxEventHandler::MoveSelectionByArrowKey(IEvent* iEventP) {
    const InterfacePtr<ISCListBoxController> controller(this);
    if (!controller)
        FailBug(kEventHandlerTag, 64);
    const int32 rowCount = controller->CountRows();
    if (rowCount <= 0)
        return;
    std::vector<int32> selected;
    controller->GetSelectedRows(&selected);
    SCThrowGlobalError();
    // With 5 rows and rows 2 and 3 selected, up goes to 1 and down to 4. With nothing selected, up
    // goes to the last row and down to row 0. From row 0, up stops without changing anything.
    int32 target = 0;
    if (iEventP->GetVirtualKey() == kVirtualUpArrowKey) {
        target = (selected.empty() ? rowCount : selected.front()) - 1;
        if (target < 0)
            return;
    } else {
        target = selected.empty() ? 0 : selected.back() + 1;
        if (target >= rowCount)
            return;
    }
    // Clears the selection first, so the arrow keys always leave exactly one row selected.
    controller->DeselectAll(1, kFalse);
    SCThrowGlobalError();
    controller->SelectRow(&target, kTrue, 1, kTrue);
    SCThrowGlobalError();
    controller->ScrollRowIntoView(target, -1, 0.0);
    SCThrowGlobalError();
}

bool16 PCSCListBoxEventHandler::CanHaveKeyFocus() const {
    return AnswerCanHaveKeyFocus(506);
}

bool16 PCSCListBoxEventHandler::AcceptsKeyFocus() const {
    return AnswerCanHaveKeyFocus(464);
}

bool16 PCSCListBoxEventHandler::WantsKeyFocus() const {
    return AnswerCanHaveKeyFocus(490);
}

// The three key-focus questions share this body and differ only in the guard's report line; a
// guarded failure answers kFalse.
bool16 PCSCListBoxEventHandler::AnswerCanHaveKeyFocus(SourceLine iGuardLine) const {
    bool16 answer = kFalse;
    // The rows area can take the key focus, the title strip cannot.
    GuardedEntry(kEventHandlerTag, iGuardLine, [&] { answer = IsRowsArea() ? kTrue : kFalse; });
    return answer;
}

// The mouse.

bool16 PCSCListBoxEventHandler::LButtonDn(IEvent* iEventP) {
    if (PlugInState > kPlugInRunning)
        return kFalse;
    bool16 handled = kFalse;
    GuardedEntry(kEventHandlerTag, 257, [&] {
        const InterfacePtr<IControlView> view(this);
        if (!view)
            FailBug(kEventHandlerTag, 245);
        // Each press gets a new tracker of the class this handler stores, set up on this view.
        InterfacePtr<ITracker> tracker(CreateObject<ITracker>(mTrackerClassID));
        if (!tracker)
            FailBug(kEventHandlerTag, 249);
        tracker->SetupTracker(view.get(), nullptr, nullptr);
        // An accepted tracker belongs to the host's tracking loop, which releases it at the end; a refused
        // one goes with this scope.
        if (tracker->BeginTracking(iEventP))
            tracker.forget();
        handled = kTrue;
    });
    return handled;
}

bool16 PCSCListBoxEventHandler::RButtonDn(IEvent* iEventP) {
    if (PlugInState > kPlugInRunning)
        return kFalse;
    bool16 handled = kFalse;
    GuardedEntry(kEventHandlerTag, 390, [&] {
        handled = IsRowsArea() ? RowsAreaRightClick(iEventP) : TitleStripRightClick(iEventP);
    });
    return handled;
}

bool16 PCSCListBoxEventHandler::RowsAreaRightClick(IEvent* iEventP) {
    const InterfacePtr<ISCListBoxController> controller(this);
    if (!controller)
        FailBug(kEventHandlerTag, 284);
    // Without content or without a row under the mouse, the click is left unhandled.
    if (!controller->HasContent())
        return kFalse;
    std::vector<int32> selected;
    controller->GetSelectedRows(&selected);
    SCThrowGlobalError();
    int32 row = FindRowUnderMouse(iEventP);
    if (row == -1)
        return kFalse;
    // A click on an already selected row keeps the whole selection, so the menu acts on all
    // selected rows; any other row replaces the selection.
    if (std::find(selected.begin(), selected.end(), row) == selected.end()) {
        controller->DeselectAll(2, kTrue);
        SCThrowGlobalError();
        controller->SelectRow(&row, kTrue, 2, kTrue);
        SCThrowGlobalError();
    }
    PCSCListBoxContent* contentP = controller->GetContent();
    if (!contentP)
        return kTrue;
    PMString name;
    contentP->GetName(name);
    SCThrowGlobalError();
    // Content with an empty name opens no menu, but the click still counts as handled.
    if (!name.IsEmpty())
        PopUpMenu(name, iEventP->GetScreenPoint(), kTrue, InterfacePtr<IControlView>(this).get(), 333);
    return kTrue;
}

bool16 PCSCListBoxEventHandler::TitleStripRightClick(IEvent* iEventP) {
    const InterfacePtr<IControlView> view(this);
    if (!view)
        FailBug(kEventHandlerTag, 344);
    const InterfacePtr<IPanorama> panorama(this);
    PCSCListBoxPanorama* panoramaP = ListBoxPanoramaOf(panorama.get());
    if (!panoramaP)
        FailBug(kEventHandlerTag, 347);
    PCSCListBoxPanorama* linkedP = panoramaP->GetLinkedPanorama();
    // A title strip that is not linked to a rows area leaves the click unhandled.
    if (!linkedP)
        return kFalse;
    const InterfacePtr<ISCListBoxAttributes> attributes(static_cast<IPanorama*>(linkedP));
    if (!attributes)
        FailBug(kEventHandlerTag, 355);
    if (!InterfacePtr<IMenuManager>(QueryMenuManager()))
        FailBug(kEventHandlerTag, 358);
    const PMPoint point = ScreenToViewContent(iEventP->GetScreenPoint(), view.get());
    // The column and title are stored before the menu opens, and a click on no column clears the
    // title. Menu actions can therefore read both through GetClickedColumnID and
    // GetClickedColumnTitle.
    attributes->GetColumnAtPosition(point.X(), &mClickedColumnID, nullptr);
    SCThrowGlobalError();
    if (mClickedColumnID == kInvalidColumnID)
        mClickedColumnTitle.Clear();
    else
        mClickedColumnTitle = attributes->GetColumnTitle(mClickedColumnID);
    SCThrowGlobalError();
    // The menu reaches this handler, and so the clicked column, through the title strip's view.
    PopUpMenu(PMString(kTitleContextMenuPath), iEventP->GetScreenPoint(), kFalse, view.get(), 358);
    return kTrue;
}

int32 PCSCListBoxEventHandler::FindRowUnderMouse(IEvent* iEventP) {
    const InterfacePtr<ISCListBoxController> controller(this);
    if (!controller)
        FailBug(kEventHandlerTag, 128);
    // An empty list gives -1, as does the rows area's check in RowsAreaRightClick.
    if (controller->CountRows() < 1)
        return -1;
    const InterfacePtr<IControlView> view(this);
    if (!view)
        FailBug(kEventHandlerTag, 140);
    if (!InterfacePtr<IPanorama>(this))
        FailBug(kEventHandlerTag, 148);
    const PMPoint point = ScreenToViewContent(iEventP->GetScreenPoint(), view.get());
    // The point is converted into the view's content coordinates and then matched against the rows
    // of the visible content area.
    return RowAtClampedY(controller.get(), VisibleContentArea(view.get()), point.Y());
}

bool16 PCSCListBoxEventHandler::MouseWheel(IEvent* iEventP) {
    if (PlugInState > kPlugInRunning)
        return kFalse;
    bool16 handled = kFalse;
    GuardedEntry(kEventHandlerTag, 597, [&] {
        if (!IsRowsArea())
            return;
        const PMPoint amounts = iEventP->GetWheelAmounts(kFalse);
        // A wheel event with no amount on either axis goes to the platform's default handling, and
        // that result becomes the answer.
        if (IsNearZero(amounts.X()) && IsNearZero(amounts.Y())) {
            handled = PlatformEvent(iEventP);
            return;
        }
        const InterfacePtr<IPanorama> panorama(this);
        if (!panorama)
            FailBug(kEventHandlerTag, 540);
        const InterfacePtr<IControlView> view(this);
        if (!view)
            FailBug(kEventHandlerTag, 543);
        handled = kTrue;
        PMPoint step;
        panorama->GetPanoramaDelta(step);
        const PMPoint offset = GetPanoramaScrollOffset(panorama.get());
        PMRect bounds = panorama->GetBounds();
        const PMRect frame = view->GetFrame();
        // Subtracting the frame leaves the scrollable range. Content 500 tall in a 200-tall frame
        // can scroll 300; content shorter than the frame can scroll 0.
        bounds.Right(bounds.Right() - frame.Width());
        if (bounds.Right() < -kHandlerTolerance)
            bounds.Right(0.0);
        bounds.Bottom(bounds.Bottom() - frame.Height());
        if (bounds.Bottom() < -kHandlerTolerance)
            bounds.Bottom(0.0);
        // A positive amount turns towards the start.
        const PMReal dx = ClampedStep(offset.X(), -amounts.X() * step.X(), bounds.Width());
        const PMReal dy = ClampedStep(offset.Y(), -amounts.Y() * step.Y(), bounds.Height());
        if (IsNearZero(dx) && IsNearZero(dy))
            return;
        panorama->ScrollBy(PMPoint(dx, dy), 1, nullptr);
        SCThrowGlobalError();
    });
    return handled;
}

// The title strip's boss lacks ISCListBoxAttributes, so only the rows area answers true.
bool PCSCListBoxEventHandler::IsRowsArea() const {
    return static_cast<bool>(InterfacePtr<ISCListBoxAttributes>(this));
}
