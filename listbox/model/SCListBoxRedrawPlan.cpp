/*
 * Sorts the rows in view after a change into unseen, moved and stayed, and finds the band the list
 * vacated. With a change record, only positions are weighed against the recorded count and the
 * lowest changed row. Otherwise each row is compared with the before-record at the same number, by
 * content row and, when tops were recorded, by top and bottom.
 */
#include "listbox/model/SCListBoxRedrawPlan.h"

#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/model/ListBoxCellStates.h"

#include <algorithm>
#include <cstddef>

SCListBoxRedrawPlan::SCListBoxRedrawPlan(const Before& iBefore, const SCListBoxRowTops& iTopsNow,
                                         int32 iFirst, int32 iEnd, int32 iLowestChangedRow,
                                         int32 iFirstChangedRow, std::vector<RowInView>& ioRows)
    : mBefore(iBefore), mTopsNow(iTopsNow), mFirst(iFirst), mEnd(iEnd), mFirstChangedRow(iFirstChangedRow),
      mListBottomNow(iTopsNow.Top(iTopsNow.CountRows())), mRows(ioRows) {
    mRows.clear();
    if (!mBefore.fromChangeRecord)
        return;
    // Example: 50 rows before with Top(1) at 20 and a list bottom of 1000, rows 40 to 60 in view,
    // and a lowest changed row of 45. Rows 40 to 44 stayed, 45 to 49 moved, and 50 to 59 are
    // unseen.
    mRecordEnd = std::min(mEnd, mBefore.rowCount);
    // Heights changed by client code meanwhile moved every row.
    const bool sameHeights = !mTopsNow.HasVariableHeights() &&
                             SameCoordinate(mBefore.rowCount * mTopsNow.Top(1), mBefore.listBottom);
    mStayedEnd = sameHeights ? std::min(mRecordEnd, iLowestChangedRow) : 0;
}

void SCListBoxRedrawPlan::SeeRow(int32 iRow, const SCListBoxContentRow& iContentRow) {
    // Written member by member in place: a row built aside and copied in whole is read back in wider loads
    // than it was written with, which stalls on every row of every change.
    if (mRows.empty())
        mRows.resize(static_cast<std::size_t>(std::max(0, mEnd - mFirst)));
    RowInView& row = mRows[static_cast<std::size_t>(iRow - mFirst)];
    row.contentRow = iContentRow;
    if (mBefore.fromChangeRecord) {
        // Nothing is known of a row but whether it moved.
        row.hasStateBefore = 0;
        row.redraw = iRow >= mRecordEnd ? RowRedraw::kUnseen
                                        : (iRow >= mStayedEnd ? RowRedraw::kMoved : RowRedraw::kStayed);
        return;
    }
    const int32 record = iRow - mBefore.firstRow;
    // Rows outside the record were not in view before.
    if (record < 0 || record >= static_cast<int32>(mBefore.rows.size())) {
        row.hasStateBefore = 0;
        row.redraw = RowRedraw::kUnseen;
        return;
    }
    const BeforeRow& before = mBefore.rows[static_cast<std::size_t>(record)];
    row.hasStateBefore = before.hasState;
    const bool moved = before.contentRow != iContentRow ||
                       (mBefore.hasTops && (!SameCoordinate(before.top, mTopsNow.Top(iRow)) ||
                                            !SameCoordinate(before.bottom, mTopsNow.Top(iRow + 1))));
    row.redraw = moved ? RowRedraw::kMoved : RowRedraw::kStayed;
}

bool SCListBoxRedrawPlan::RedrawsCell(int32 iRow, uint32 iState) const {
    if (iState == kCellStateNone)
        return false;
    // A change-above state redraws only rows from the first changed row on; any-change and both
    // redraw every time.
    return iState != kCellStateChangeAbove || iRow >= mFirstChangedRow;
}

std::optional<SCListBoxRedrawPlan::Band> SCListBoxRedrawPlan::VacatedBand() const {
    // Bottoms that are equal within the tolerance vacate nothing; the band reaches down over the
    // old border line.
    if (!(mBefore.listBottom > mListBottomNow + kCoordinateTolerance))
        return std::nullopt;
    return Band{mListBottomNow, mBefore.listBottom + SCListBoxRowTops::kBorderLine};
}
