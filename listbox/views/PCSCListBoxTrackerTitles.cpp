// The bare numbers that go with '*LTR' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxTracker.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/layout/SCListBoxSortKeyPolicy.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxHeaderViewServices.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/widgets/IPanorama.h"

#include <cmath>
#include <vector>

// The gestures on the title strip: a click sorts, a drag of a title moves its column and a drag of its right
// edge resizes it.

namespace {

// A title pressed and moved this far sideways becomes a column move.
constexpr PMReal kColumnMoveDistance = 2.99999999;
// A resize follows the pointer while it stays this close above or below the title.
constexpr PMReal kResizeBand = 50.0;
// These are the parts reported by GetColumnAtPosition that begin a gesture: a press on the title
// body begins a title press, and a press on its edge begins a resize. Any other part starts
// nothing.
constexpr uint32 kTitleBodyPart = 0;
constexpr uint32 kTitleEdgePart = 2;

} // namespace

// The press.

void PCSCListBoxTracker::BeginTitlePress() {
    // Without a linked list box, or with no column at the press x, the press leaves the state
    // idle.
    const TitleStrip strip = RequireTitleStrip(357);
    if (!strip.linkedPanorama)
        return;
    const InterfacePtr<ISCListBoxAttributes> attributes = LinkedAttributes(strip, 365);
    uint32 part = 0;
    attributes->GetColumnAtPosition(mPressPoint.X(), &mPressedColumn, &part);
    SCThrowGlobalError();
    if (mPressedColumn == kInvalidColumnID)
        return;
    if (part == kTitleBodyPart) {
        // The title rectangle is remembered for the inside test while the pointer moves.
        MarkPressedTitle(mPressedColumn);
        mPressedRect = TitleRectOf(mPressedColumn);
        mPointerInside = 1;
        mState = State::kTitlePress;
    } else if (part == kTitleEdgePart) {
        PMReal minWidth = 0.0;
        attributes->GetColumnMinWidth(minWidth, mPressedColumn, 1);
        SCThrowGlobalError();
        // A column without a minimum width cannot be resized.
        if (SameCoordinate(minWidth, 0.0))
            return;
        mPressedRect = TitleRectOf(mPressedColumn);
        // The band stretches the title 50 units above and below it. A title from y 0 to 20 lets a
        // resize follow the pointer from -50 to 70.
        mPressedRect.Inset(0.0, -kResizeBand);
        // The width at the press is the base that every resize step adds the pointer's distance
        // to.
        attributes->GetColumnWidth(mStartWidth, mPressedColumn, 1);
        SCThrowGlobalError();
        mState = State::kColumnResize;
    }
    // The sort-mark area: its buttons take their own clicks.
}

// Moves.

void PCSCListBoxTracker::ContinueTitleGesture(const PMPoint& iPoint) {
    switch (mState) {
    case State::kColumnMove:
        MoveColumnToPoint(iPoint);
        break;
    case State::kColumnResize: {
        // The width follows the sideways distance from the tracker's start point. A start width of
        // 80 with the pointer 12.6 to the right gives 92.6 before RoundToWhole, and a pointer that
        // comes back into the band resumes from that base.
        const bool inBand = iPoint.Y() >= mPressedRect.Top() - kCoordinateTolerance &&
                            iPoint.Y() <= mPressedRect.Bottom() + kCoordinateTolerance;
        // Leaving the band snaps the column back.
        SetPressedColumnWidth(inBand ? RoundToWhole(mStartWidth + iPoint.X() - GetStartPoint().X())
                                     : mStartWidth);
        break;
    }
    case State::kTitlePress:
        // Only a pointer inside the title can start a move, so a title the pointer has left must
        // be entered again first. Pressed at x 100, a move to 103 passes the distance and becomes
        // a column move.
        if (mPointerInside && std::abs(iPoint.X() - mPressPoint.X()) >= kColumnMoveDistance) {
            mState = State::kColumnMove;
        } else {
            const uint8 inside = mPressedRect.PointIn(iPoint) ? 1 : 0;
            // The mark changes only when the inside state flips, so a pointer that stays on one
            // side causes no redraw.
            if (inside != mPointerInside) {
                mPointerInside = inside;
                MarkPressedTitle(inside ? mPressedColumn : kInvalidColumnID);
            }
        }
        break;
    default:
        break;
    }
}

PMPoint PCSCListBoxTracker::AutoScrollTitles(const PMPoint& iDelta) {
    const TitleStrip strip = RequireTitleStrip(939);
    // Only a column move scrolls, and it scrolls the linked list box; any other state answers a
    // zero point.
    if (mState == State::kColumnMove && strip.linkedPanorama)
        return strip.linkedPanorama->ScrollBy(iDelta, 1, nullptr);
    return PMPoint();
}

void PCSCListBoxTracker::MoveColumnToPoint(const PMPoint& iPoint) {
    const TitleStrip strip = RequireTitleStrip(180);
    if (!strip.linkedPanorama)
        return;
    const InterfacePtr<ISCListBoxAttributes> attributes = LinkedAttributes(strip, 190);
    std::vector<uint64> columnIDs;
    attributes->GetVisibleColumnIDs(&columnIDs);
    bool passedPressed = false;
    bool hasTarget = false;
    uint64 target = kInvalidColumnID;
    PMReal right = 0.0;
    // Each column spans its width plus 1.0 from the previous right edge. With widths of 100,
    // columns A, B and C have middles 50.5, 151.5 and 252.5. Dragging B to x 40 targets A.
    // Dragging it to x 260 passes C's middle, and with nothing after C the target becomes
    // kInvalidColumnID.
    for (std::size_t index = 0; index < columnIDs.size(); ++index) {
        const uint64 id = columnIDs[index];
        PMReal width = 0.0;
        attributes->GetColumnWidth(width, id, 1);
        const PMReal left = right;
        right += width + 1.0;
        const PMReal middle = (left + right) / 2.0;
        if (id == mPressedColumn) {
            passedPressed = true;
        } else if (!passedPressed) {
            if (middle + kCoordinateTolerance >= iPoint.X()) {
                target = id;
                hasTarget = true;
                break;
            }
        } else if (iPoint.X() >= middle - kCoordinateTolerance) {
            target = index + 1 < columnIDs.size() ? columnIDs[index + 1] : kInvalidColumnID;
            hasTarget = true;
        }
    }
    SCThrowGlobalError();
    if (!hasTarget)
        return;
    // The column moves on the linked controller with the pressed column and the chosen target id.
    LinkedController(strip, 252)->MoveColumn(mPressedColumn, target);
    SCThrowGlobalError();
    const PMReal oldLeft = mPressedRect.Left();
    mPressedRect = TitleRectOf(mPressedColumn);
    // The press point shifts by as far as the title's left edge moved, so it stays at the same
    // place within the moved title.
    mPressPoint = PMPoint(mPressPoint.X() + mPressedRect.Left() - oldLeft, mPressPoint.Y());
    GetControlView()->ForceRedraw(nullptr, /*flag=*/kTrue);
}

void PCSCListBoxTracker::SetPressedColumnWidth(PMReal iWidth) {
    const TitleStrip strip = RequireTitleStrip(884);
    LinkedController(strip, 890)->SetColumnWidth(mPressedColumn, iWidth, 1);
    SCThrowGlobalError();
}

// The end.

void PCSCListBoxTracker::FinishTitleGesture(State iState, Completion iCompletion) {
    if (iState == State::kTitlePress)
        FinishTitlePress(iCompletion);
    else if (iState == State::kColumnMove)
        MarkPressedTitle(kInvalidColumnID);
    // An aborted resize keeps the width last set.
}

void PCSCListBoxTracker::FinishTitlePress(Completion iCompletion) {
    // The mark is cleared whether or not the press completed. Sorting needs a completed release
    // inside the title and a linked list box.
    MarkPressedTitle(kInvalidColumnID);
    const TitleStrip strip = RequireTitleStrip(1116);
    if (iCompletion != Completion::kCompleted || !strip.linkedPanorama || !mPointerInside)
        return;
    const InterfacePtr<ISCListBoxController> controller = LinkedController(strip, 1126);
    const InterfacePtr<ISCListBoxAttributes> attributes = LinkedAttributes(strip, 1137);
    const SCListBoxTitleClick click = mExtend ? SCListBoxTitleClick::kExtend : SCListBoxTitleClick::kPlain;
    // The kind of click and the column's current sort priority decide between removing the column
    // from the sort and setting it with a mode. Setting it first hides every title button.
    const SCListBoxSortKeyChange change =
        SortKeyChangeOfTitleClick(click, attributes->GetColumnSortPriority(mPressedColumn));
    SCThrowGlobalError();
    if (change.action == SCListBoxSortKeyChange::Action::kRemove) {
        controller->RemoveSortColumn(mPressedColumn);
    } else {
        strip.header->HideAllTitleButtons();
        controller->SetSortColumn(mPressedColumn, static_cast<uint32>(change.mode));
    }
    SCThrowGlobalError();
}

// Reaching the parts.

PCSCListBoxTracker::TitleStrip PCSCListBoxTracker::RequireTitleStrip(SourceLine iLine) const {
    // The panorama and the header services both come from the tracked view, and only their absence
    // is a bug. The link is returned as found, possibly null, so callers check it.
    const InterfacePtr<IPanorama> panorama(GetControlView());
    PCSCListBoxPanorama* panoramaP = ListBoxPanoramaOf(panorama.get());
    SCListBoxHeaderViewServices* headerP = ListBoxHeaderViewOf(GetControlView());
    if (!panoramaP || !headerP)
        FailBug(kTrackerTag, iLine);
    return TitleStrip{headerP, panoramaP->GetLinkedPanorama()};
}

InterfacePtr<ISCListBoxAttributes> PCSCListBoxTracker::LinkedAttributes(const TitleStrip& iStrip,
                                                                        SourceLine iLine) const {
    // The linked panorama is queried through its IPanorama base for the linked list box's
    // interfaces.
    InterfacePtr<ISCListBoxAttributes> attributes(static_cast<IPanorama*>(iStrip.linkedPanorama));
    if (!attributes)
        FailBug(kTrackerTag, iLine);
    return attributes;
}

InterfacePtr<ISCListBoxController> PCSCListBoxTracker::LinkedController(const TitleStrip& iStrip,
                                                                        SourceLine iLine) const {
    InterfacePtr<ISCListBoxController> controller(static_cast<IPanorama*>(iStrip.linkedPanorama));
    if (!controller)
        FailBug(kTrackerTag, iLine);
    return controller;
}

void PCSCListBoxTracker::MarkPressedTitle(uint64 iColumnID) {
    // Without header services the mark is skipped silently rather than reported.
    SCListBoxHeaderViewServices* headerP = ListBoxHeaderViewOf(GetControlView());
    if (!headerP)
        return;
    headerP->SetPressedColumn(iColumnID, 0);
    SCThrowGlobalError();
}

PMRect PCSCListBoxTracker::TitleRectOf(uint64 iColumnID) {
    // Without header services the rectangle stays as default-constructed.
    PMRect rect;
    if (SCListBoxHeaderViewServices* headerP = ListBoxHeaderViewOf(GetControlView()))
        headerP->GetTitleRect(iColumnID, 0, &rect);
    SCThrowGlobalError();
    return rect;
}
