// The bare numbers that go with '*LTR' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxTracker.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/ListBoxRedrawModes.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/SCListBoxChildContentInfo.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/RedrawViewNow.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IDragDropController.h"
#include "sdk/widgets/IDragDropSource.h"
#include "sdk/widgets/IEvent.h"
#include "sdk/widgets/IMouseUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The gestures on the rows view: a press selects, toggles a child content at its triangle, hands the cell to
// the content that wants it or starts a drag of rows; moves select on, and a drag of rows scrolls.

namespace {

// The line under which a press on a disclosure triangle reports a missing controller or rows view.
constexpr SourceLine kTriangleRowsLine = 771;
// The triangle's hit rectangle is this wide, measured from the cell's left edge plus the child's
// triangle offset. A cell at x 40 with an offset of 4 gives a triangle from 44 to 57.
constexpr PMReal kTriangleWidth = 13.0;
// A maximum selection count equal to this value lets any number of rows be selected. Every other
// value caps the count in SelectToRow.
constexpr int32 kNoSelectionLimit = -4;

// A linear search, used to test whether the pressed row was in the selection read at the press.
bool Contains(const std::vector<int32>& iRows, int32 iRow) {
    return std::find(iRows.begin(), iRows.end(), iRow) != iRows.end();
}

} // namespace

// The press.

void PCSCListBoxTracker::BeginRowPress(IEvent* iEventP) {
    // A press on a view without a controller is a bug.
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        FailBug(kTrackerTag, 279);
    // A list box with no content ignores the press and leaves the state idle.
    if (!controller->HasContent())
        return;
    // A press that maps to no row deselects every row with a broadcast and leaves the state idle.
    mPressedRow = RowAtPoint(mPressPoint);
    if (mPressedRow < 0) {
        controller->DeselectAll(kRedrawChanged, /*iBroadcast=*/kTrue);
        SCThrowGlobalError();
        return;
    }
    // The triangle is tested before the selection is read, so a press on a disclosure triangle
    // leaves the selection untouched. The first test also latches the child key into
    // mPressedColumn.
    if (TrackExpandTriangle(mPressPoint, TriangleCheck::kContinuing)) {
        mState = State::kTrianglePress;
        return;
    }
    controller->GetSelectedRows(&mStartSelection);
    SCThrowGlobalError();
    // With no selection, the anchor is the pressed row. A press before the first listed selected
    // row anchors at the last one; otherwise it anchors at the first. With selection {3, 4, 7}, a
    // press on 1 anchors at 7 and a press on 5 anchors at 3, so an extended press spans 1..7 or
    // 3..5.
    if (mStartSelection.empty())
        mAnchorRow = mPressedRow;
    else
        mAnchorRow = mPressedRow < mStartSelection.front() ? mStartSelection.back() : mStartSelection.front();
    // A double click never counts as a press on a selected row, so a toggle double click selects
    // instead of deselecting.
    mPressOnSelected = Contains(mStartSelection, mPressedRow) && !mDoubleClick ? 1 : 0;
    // Mode 0 asks the content at the press. When the content takes the cell, the tracker changes
    // no selection, and the moves and the end of the gesture go to the content instead.
    if (TrackContentCell(0, mPressPoint)) {
        mState = State::kRowSelect;
        mContentTracks = 1;
        return;
    }
    // The pressed row is selected before a drag may start, so a drag begun from an unselected row
    // still has it selected.
    SelectToRow(mPressedRow);
    const InterfacePtr<ISCListBoxAttributes> attributes = RowsAttributes();
    if (!attributes)
        FailBug(kTrackerTag, 331);
    if (attributes->IsRowDragEnabled()) {
        // When the press does not become a drag, BeginRowDrag leaves the state kRowSelect, so
        // later moves drag-select.
        BeginRowDrag(iEventP);
        // A drag ends inside this press: the client hears of the selection now, as at a release.
        if (mState == State::kRowDragged)
            BroadcastIfSelectionChanged(controller.get());
    } else {
        mState = State::kRowSelect;
    }
}

// Moves.

void PCSCListBoxTracker::ContinueRowGesture(const PMPoint& iPoint) {
    // The press decides where moves go: to the triangle, redrawn as the pointer crosses it; to the
    // content, in mode 1; or to the selection, which follows the row under the pointer. A point on
    // no row leaves the selection as it is.
    if (mState == State::kTrianglePress) {
        TrackExpandTriangle(iPoint, TriangleCheck::kContinuing);
    } else if (mContentTracks) {
        TrackContentCell(1, iPoint);
    } else {
        const int32 row = RowAtPoint(iPoint);
        if (row >= 0)
            SelectToRow(row);
    }
}

void PCSCListBoxTracker::AutoScrollRows(const PMPoint& iDelta, const PMPoint& iPoint, PMPoint& ioAnswer) {
    // Only the host's drag of rows scrolls the rows; drag-selecting does not.
    if (mState != State::kRowDragged)
        return;
    // A step scrolls only while the mouse utilities report a drag and the pointer has moved at
    // least the coordinate tolerance on either axis since the last scrolling step. Otherwise
    // ioAnswer is returned as the caller gave it.
    const InterfacePtr<IMouseUtils> mouse = UtilsBoss::Query<IMouseUtils>();
    const bool moved = std::abs(iPoint.X() - mAutoScrollPoint.X()) >= kCoordinateTolerance ||
                       std::abs(iPoint.Y() - mAutoScrollPoint.Y()) >= kCoordinateTolerance;
    if (!mouse || !mouse->IsDragging() || !moved)
        return;
    ioAnswer = CTracker::AutoScroll(iDelta, iPoint);
    // Stored only after a scrolling step, so the next step's movement is measured from here.
    mAutoScrollPoint = iPoint;
    const int32 row = RowAtPoint(iPoint);
    if (row >= 0)
        SelectToRow(row);
}

// Selection.

void PCSCListBoxTracker::SelectToRow(int32 iRow) {
    // Missing attributes are a bug, while a missing controller aborts silently.
    const InterfacePtr<ISCListBoxAttributes> attributes = RowsAttributes();
    if (!attributes)
        FailBug(kTrackerTag, 417);
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        SCAbortSilently();
    const bool multiple = attributes->IsMultipleSelection() != 0;
    const int32 maxCount = attributes->GetMaxSelectionCount();
    SCThrowGlobalError();
    // The selection is read once before any change, so every branch below works from the rows
    // selected before this move.
    std::vector<int32> selected;
    controller->GetSelectedRows(&selected);
    SCThrowGlobalError();
    const auto select = [&](int32 iListBoxRow, uint32 iRedrawMode) {
        int32 row = iListBoxRow;
        const bool changed =
            controller->SelectRow(&row, /*iNotifyContent=*/kTrue, iRedrawMode, /*iBroadcast=*/kFalse) != 0;
        SCThrowGlobalError();
        return changed;
    };
    const auto deselect = [&](int32 iListBoxRow) {
        controller->DeselectRow(iListBoxRow, kRedrawChangedAlso, /*iBroadcast=*/kFalse);
        SCThrowGlobalError();
    };

    // Extend makes the selection exactly the rows from the anchor to iRow. With anchor 3, row 6
    // and a maximum of 3, hi - lo is 3, so the four-row range is refused and the selection stays
    // as it was.
    if (mExtend && multiple) {
        const int32 lo = std::min(mAnchorRow, iRow);
        const int32 hi = std::max(mAnchorRow, iRow);
        // A range of more than the maximum count of rows changes nothing (hi - lo + 1 rows).
        if (maxCount != kNoSelectionLimit && hi - lo >= maxCount)
            return;
        for (int32 row : selected)
            if (row < lo || row > hi)
                deselect(row);
        for (int32 row = lo; row <= hi; ++row)
            select(row, kRedrawChangedAlso);
    } else if (mToggle && multiple) {
        // Toggle spans from the pressed row, not the anchor. A press on a selected row deselects
        // the whole span; otherwise rows are added while the count is below the maximum. With 2
        // rows selected and a maximum of 3, only one more row is newly selected.
        const int32 lo = std::min(mPressedRow, iRow);
        const int32 hi = std::max(mPressedRow, iRow);
        // Counted as rows are added, so that one move never passes the maximum.
        int32 count = static_cast<int32>(selected.size());
        for (int32 row = lo; row <= hi; ++row) {
            if (mPressOnSelected)
                deselect(row);
            else if (maxCount == kNoSelectionLimit || count < maxCount)
                count += select(row, kRedrawChangedAlso) ? 1 : 0;
        }
    } else if (multiple) {
        // A plain press in a multiple selection selects the row without a redraw and deselects
        // every other row. The whole row is redrawn only if its own selection changed.
        const bool changed = select(iRow, kRedrawNothing);
        for (int32 row : selected)
            if (row != iRow)
                deselect(row);
        if (changed) {
            controller->RedrawCell(iRow, kWholeRowColumnID, 0.0, 0.0);
            SCThrowGlobalError();
        }
    } else {
        // In single selection the row is selected with a redraw of what changed; this branch
        // deselects no other row itself.
        select(iRow, kRedrawChangedAlso);
    }
}

int32 PCSCListBoxTracker::RowAtPoint(const PMPoint& iPoint) {
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        FailBug(kTrackerTag, 564);
    // An empty list gives -1. Otherwise RowAtClampedY maps the y against the visible content area,
    // and callers treat any negative row as no row.
    const int32 rowCount = controller->CountRows();
    if (rowCount < 1)
        return -1;
    const PMRect visible = VisibleContentArea(GetControlView());
    if (!RowsAttributes())
        FailBug(kTrackerTag, 592);
    const int32 row = RowAtClampedY(controller.get(), visible, iPoint.Y());
    SCThrowGlobalError();
    return row;
}

// The content's own cells and the triangles.

uint8 PCSCListBoxTracker::TrackContentCell(uint32 iMode, const PMPoint& iPoint) {
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        SCAbortSilently();
    // Without content, the cell is not handled (0).
    PCSCListBoxContent* contentP = controller->GetContent();
    if (!contentP)
        return 0;
    // These defaults go to the content when the point is on no row: a null content row with row
    // -1, no column and an empty cell. The content is still asked.
    SCListBoxContentRow contentRow{nullptr, -1};
    uint64 columnID = kInvalidColumnID;
    PMRect cell;
    const int32 row = RowAtPoint(iPoint);
    if (row >= 0) {
        contentRow = controller->GetRow(row).contentRow;
        PMReal top = 0.0;
        PMReal bottom = 0.0;
        controller->GetRowTop(top, row);
        controller->GetRowTop(bottom, row + 1);
        const PMRect visible = VisibleContentArea(GetControlView());
        // The cell starts as the whole row across the visible area and is narrowed to the first
        // column whose hit span holds the point. A point between columns keeps the whole-row cell
        // with no column.
        cell = PMRect(visible.Left(), top, visible.Right(), bottom);
        const InterfacePtr<ISCListBoxAttributes> attributes = RowsAttributes();
        const SCListBoxColumnEdges edges =
            attributes ? VisibleColumnEdges(attributes.get()) : SCListBoxColumnEdges();
        // Columns lie from content x 0.0 on, bounded by the visible area, as the hit tests lay them; a press
        // on either end of a hit span is still in the cell.
        for (int32 column = 0; column < edges.Count(); ++column) {
            const SCListBoxColumnEdges::Span hit = edges.HitSpan(column);
            // A span that starts past the visible right edge ends the search.
            if (hit.left > visible.Right() - kCoordinateTolerance)
                break;
            if (hit.right >= visible.Left() - kCoordinateTolerance &&
                iPoint.X() >= hit.left - kCoordinateTolerance &&
                iPoint.X() <= hit.right + kCoordinateTolerance) {
                columnID = edges.ColumnID(column);
                cell = PMRect(hit.left, top, hit.right, bottom);
                break;
            }
        }
        SCThrowGlobalError();
    }
    const uint8 handled = contentP->TrackCell(iMode, GetControlView(), &iPoint, &cell, &contentRow, columnID);
    SCThrowGlobalError();
    return handled;
}

uint8 PCSCListBoxTracker::TrackExpandTriangle(const PMPoint& iPoint, TriangleCheck iCheck) {
    // Without a pressed row there is no triangle, and a row with no content or no child contents
    // has none either.
    if (mPressedRow < 0)
        return 0;
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        FailBug(kTrackerTag, kTriangleRowsLine);
    const InterfacePtr<ISCListBoxAttributes> attributes = RowsAttributes();
    if (!attributes)
        FailBug(kTrackerTag, 775);
    const SCListBoxContentRow row = controller->GetRow(mPressedRow).contentRow;
    if (!row.contentP)
        return 0;
    std::vector<SCListBoxChildContentInfo> children;
    row.contentP->GetChildContents(row.row, controller.get(), &children);
    SCThrowGlobalError();
    if (children.empty())
        return 0;
    SCListBoxContentViewServices* rowsViewP = ListBoxContentViewOf(GetControlView());
    if (!rowsViewP)
        FailBug(kTrackerTag, kTriangleRowsLine);
    uint8 answer = 0;
    PMRect triangle;
    // Before a column is latched, each child with a triangle is tried, and the first whose
    // triangle holds the point latches its key. Once latched, only that child's triangle is
    // measured, and the answer says whether the point is inside it.
    for (const SCListBoxChildContentInfo& child : children) {
        if (child.noTriangle || (mPressedColumn != kInvalidColumnID && child.childKey != mPressedColumn))
            continue;
        PMRect rect;
        rowsViewP->GetCellFrame(attributes.get(), mPressedRow, child.childKey, &rect);
        rect.MoveRel(child.triangleOffset, 0.0);
        rect.Right(rect.Left() + kTriangleWidth);
        if (mPressedColumn != kInvalidColumnID) {
            triangle = rect;
            answer = rect.PointIn(iPoint) ? 1 : 0;
            break;
        }
        if (rect.PointIn(iPoint)) {
            mPressedColumn = child.childKey;
            triangle = rect;
            answer = 1;
            break;
        }
    }
    // The triangle is redrawn when the answer differs from the last one, and always at the final
    // check, so it shows pressed only while the pointer is over it. An empty rectangle, meaning no
    // triangle was measured, is not redrawn.
    if (answer != mPointerInside || iCheck == TriangleCheck::kFinal) {
        mPointerInside = answer;
        if (!triangle.IsEmpty())
            RedrawViewAreaNow(GetControlView(), triangle);
    }
    return answer;
}

// A drag of rows.

void PCSCListBoxTracker::BeginRowDrag(IEvent* iEventP) {
    // The state stays kRowSelect until the press proves to be a drag, so a press that does not
    // drag falls back to drag-selecting.
    mState = State::kRowSelect;
    const int32 row = RowThatPressDrags(iEventP);
    if (row < 0)
        return;
    mState = State::kRowDragged;
    const RowDragParts parts = RequireRowDragParts();
    // The dragged row is taken from the press point again, not from mPressedRow.
    const SCListBoxContentRow pressed = parts.controller->GetRow(row).contentRow;
    if (ContentSelectsAnotherRow(pressed))
        DragPressedRowAlone(parts, pressed, iEventP);
    else
        DragRows(parts, iEventP);
}

int32 PCSCListBoxTracker::RowThatPressDrags(IEvent* iEventP) {
    // Returns -1 when the mouse utilities are missing or the press does not become a drag.
    const InterfacePtr<IMouseUtils> mouse = UtilsBoss::Query<IMouseUtils>();
    if (!mouse || !mouse->PressBecomesDrag(iEventP))
        return -1;
    return RowAtPoint(mPressPoint);
}

PCSCListBoxTracker::RowDragParts PCSCListBoxTracker::RequireRowDragParts() const {
    // Each part is required, and a missing controller, application or drag source is a bug. The
    // application is only checked, not kept.
    RowDragParts parts;
    parts.controller = RowsController();
    if (!parts.controller)
        FailBug(kTrackerTag, 652);
    parts.sessionP = GetExecutionContextSession();
    const InterfacePtr<IApplication> application(parts.sessionP ? parts.sessionP->QueryApplication()
                                                                : nullptr);
    if (!application)
        FailBug(kTrackerTag, 655);
    parts.source = InterfacePtr<IDragDropSource>(GetControlView());
    if (!parts.source)
        FailBug(kTrackerTag, 658);
    return parts;
}

bool PCSCListBoxTracker::ContentSelectsAnotherRow(const SCListBoxContentRow& iPressed) {
    if (!iPressed.contentP)
        return false;
    // The content may rewrite the row it is asked to select. Any change means the selection would
    // not carry the pressed row, so the pressed row is dragged alone.
    SCListBoxContentRow asked = iPressed;
    iPressed.contentP->AboutToSelectRow(&asked);
    SCThrowGlobalError();
    return asked != iPressed;
}

void PCSCListBoxTracker::DragRows(const RowDragParts& iParts, IEvent* iEventP) {
    // DoDragDrop runs only when the source agrees to start.
    const bool started = iParts.source->StartDrag(iEventP) != 0;
    SCThrowGlobalError();
    if (started)
        RunDragDrop(iParts, iEventP);
}

// The drag must carry the pressed row: the selection is saved, the pressed row selected alone while the drag
// starts and runs, and the selection put back, also when the drag fails.
void PCSCListBoxTracker::DragPressedRowAlone(const RowDragParts& iParts, SCListBoxContentRow iPressed,
                                             IEvent* iEventP) {
    ISCListBoxController* controllerP = iParts.controller.get();
    std::vector<SCListBoxContentRow> saved;
    const auto selectPressedAlone = [&](uint32 iRedrawMode) {
        controllerP->DeselectAll(iRedrawMode, /*iBroadcast=*/kFalse);
        controllerP->SelectContentRow(&iPressed, /*iNotifyContent=*/kFalse, iRedrawMode,
                                      /*iBroadcast=*/kFalse);
        SCThrowGlobalError();
    };
    const auto putBack = [&](uint32 iRedrawMode) {
        controllerP->SelectContentRows(saved, /*iNotifyContent=*/kFalse, iRedrawMode, /*iBroadcast=*/kFalse);
    };
    try {
        controllerP->GetSelectedContentRows(&saved);
        selectPressedAlone(kRedrawNothing);
        // The source starts the drag while the pressed row is the only selection. The saved
        // selection comes back at once with no redraw, before any failure is raised, so a refused
        // start leaves the list box as before.
        const bool started = iParts.source->StartDrag(iEventP) != 0;
        putBack(kRedrawNothing);
        SCThrowGlobalError();
        if (!started)
            return;
        // During the drag itself the pressed row is shown selected alone. Afterwards the saved
        // selection is restored with a redraw.
        selectPressedAlone(kRedrawChangedAlso);
        RunDragDrop(iParts, iEventP);
        putBack(kRedrawChanged);
        // The error code is cleared after each restore, both here and when a failure is caught and
        // rethrown.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    } catch (...) {
        putBack(kRedrawChanged);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        throw;
    }
}

void PCSCListBoxTracker::RunDragDrop(const RowDragParts& iParts, IEvent* iEventP) {
    // The drag-drop controller is queried from the session kept in the parts.
    const InterfacePtr<IDragDropController> dragDrop(iParts.sessionP);
    if (!dragDrop)
        FailBug(kTrackerTag, 724);
    dragDrop->DoDragDrop(iParts.source.get(), iEventP);
    iEventP->SetEventState(1);
}

// The end.

void PCSCListBoxTracker::FinishRowGesture(Completion iCompletion) {
    // A content-tracked gesture ends at the last point, with mode 3 when completed and mode 4 when
    // aborted. The tracker broadcasts nothing for it.
    if (mContentTracks) {
        TrackContentCell(iCompletion == Completion::kCompleted ? 3 : 4, mLastPoint);
        return;
    }
    // An aborted selection gesture keeps the selection as it was moved and broadcasts nothing.
    if (iCompletion != Completion::kCompleted)
        return;
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        FailBug(kTrackerTag, 1030);
    BroadcastIfSelectionChanged(controller.get());
    // A completed double click also sends the double-click message, after any selection message.
    if (mDoubleClick) {
        controller->Broadcast(kListBoxDoubleClickMessage, nullptr);
        SCThrowGlobalError();
    }
}

void PCSCListBoxTracker::FinishTrianglePress() {
    // The final check redraws the triangle. The child content flips between expanded and collapsed
    // only when the release is inside a latched triangle.
    if (!TrackExpandTriangle(mLastPoint, TriangleCheck::kFinal) || mPressedColumn == kInvalidColumnID)
        return;
    const InterfacePtr<ISCListBoxController> controller = RowsController();
    if (!controller)
        FailBug(kTrackerTag, 1065);
    const bool16 expanded = controller->IsChildContentExpanded(mPressedRow, mPressedColumn);
    controller->SetRowExpanded(mPressedRow, mPressedColumn, expanded ? kFalse : kTrue, kRedrawChangedAlso, 1);
    SCThrowGlobalError();
}

void PCSCListBoxTracker::BroadcastIfSelectionChanged(ISCListBoxController* iControllerP) {
    std::vector<int32> selection;
    iControllerP->GetSelectedRows(&selection);
    SCThrowGlobalError();
    // The selections are compared as whole vectors, so the same rows in a different order also
    // count as a change.
    if (selection == mStartSelection)
        return;
    iControllerP->Broadcast(kListBoxSelectionChangedMessage, nullptr);
    SCThrowGlobalError();
}

// Reaching the parts.

bool PCSCListBoxTracker::IsRowsView() const {
    // The rows view is the one whose boss carries the list box attributes.
    return static_cast<bool>(RowsAttributes());
}

InterfacePtr<ISCListBoxController> PCSCListBoxTracker::RowsController() const {
    return InterfacePtr<ISCListBoxController>(GetControlView());
}

InterfacePtr<ISCListBoxAttributes> PCSCListBoxTracker::RowsAttributes() const {
    return InterfacePtr<ISCListBoxAttributes>(GetControlView());
}
