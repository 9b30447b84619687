// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxController.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/text/KeyStrings.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "sdk/widgets/IPanorama.h"

#include <algorithm>

// Where the rows stand: their heights and tops, the row and cell under a point, and the tips read there.

namespace {

// The row geometry reads the row height and the variable-heights option.
constexpr SourceLine kGeometryAttributesLine = 1630;
// GetRowTop's range check reports under this line; it admits the row count itself, whose top is
// the bottom of the last row.
constexpr SourceLine kRowTopLine = 1631;

} // namespace

// Geometry.

PMReal& PCSCListBoxController::GetRowHeight(PMReal& oHeight, int32 iListBoxRow) {
    // Set before the guarded entry, so a row without content, or a body that does not reach its
    // assignment, returns 0.0.
    oHeight = 0.0;
    GuardedEntry(kControllerTag, 1602, [&] {
        if (iListBoxRow < 0 || iListBoxRow >= mModel.CountRows())
            SCArgCheckFailed(kControllerTag, 1592, "iListboxRow >= 0 && iListboxRow < mRows.size()");
        // Taken by value, so the later height question does not read the model's row again.
        const SCListBoxContentRow contentRow = mModel.GetRow(iListBoxRow).contentRow;
        if (contentRow.contentP)
            oHeight = RowHeightOf(contentRow);
    });
    return oHeight;
}

// Checks the row against the content's own row count, not the list box's rows.
PMReal& PCSCListBoxController::GetContentRowHeight(PMReal& oHeight, const SCListBoxContentRow& iContentRow) {
    oHeight = 0.0;
    GuardedEntry(kControllerTag, 1621, [&] {
        if (!iContentRow.contentP)
            SCArgCheckFailed(kControllerTag, 1615, "iContentRow.contentP != nullptr");
        const int32 count = iContentRow.contentP->CountRows();
        // A host error left by CountRows is thrown here, before the index is compared with a count
        // that may not be valid.
        SCThrowGlobalError();
        if (iContentRow.row < 0 || iContentRow.row >= count)
            SCArgCheckFailed(kControllerTag, 1616, "iContentRow.row < iContentRow.contentP->CountRows()");
        oHeight = RowHeightOf(iContentRow);
    });
    return oHeight;
}

// Not guarded: a failed check here leaves oTop as the caller passed it.
PMReal& PCSCListBoxController::GetRowTop(PMReal& oTop, int32 iListBoxRow) {
    const SCListBoxRowTops& rowTops = RowTops();
    if (iListBoxRow < 0 || iListBoxRow > rowTops.CountRows())
        SCArgCheckFailed(kControllerTag, kRowTopLine, "0 <= iListBoxRow && iListBoxRow <= mRows.size()");
    oTop = rowTops.Top(iListBoxRow);
    return oTop;
}

int32 PCSCListBoxController::FindFirstRowEndingBelow(PMReal iY) {
    return RowTops().FirstRowEndingBelow(iY);
}

// Uniform heights are reset on every call, while variable heights are summed again only when
// something that feeds them has changed. For example, with a row height of 20.0 and 3 rows, each
// row is 19.0 tall and the list bottom is 57.0.
const SCListBoxRowTops& PCSCListBoxController::RowTops() {
    bool variableHeights = false;
    const PMReal rowHeight = ShownRowHeight(&variableHeights);
    const int32 count = mModel.CountRows();
    if (!variableHeights) {
        mRowTops.UseUniformHeight(rowHeight - 1.0, count);
        return mRowTops;
    }
    const uint64 changeCount = mModel.ChangeCount();
    // Any of these rebuilds the tops: an invalidation by the client, a model change, a new shown
    // row height, or a row count that no longer matches.
    if (mRowTops.HasVariableHeights() && !mRowHeightsChanged && changeCount == mRowTopsChangeCount &&
        rowHeight == mRowTopsRowHeight && mRowTops.CountRows() == count)
        return mRowTops;
    mRowTops.UseVariableHeights(count,
                                [&](int32 iRow) { return ContentRowHeight(mModel.GetRow(iRow).contentRow); });
    // Taken before the heights were asked: rows that client code changed meanwhile are summed again.
    mRowHeightsChanged = false;
    mRowTopsChangeCount = changeCount;
    mRowTopsRowHeight = rowHeight;
    return mRowTops;
}

// The height is read scaled. RequireAttributes reports under the geometry line when the attributes
// cannot be had.
PMReal PCSCListBoxController::ShownRowHeight(bool* oVariableHeights) {
    const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(kGeometryAttributesLine);
    PMReal rowHeight = 0.0;
    attributes->GetRowHeight(rowHeight, /*iScaled=*/1);
    *oVariableHeights = attributes->HasVariableRowHeights() != 0;
    return rowHeight;
}

PMReal PCSCListBoxController::RowHeightOf(const SCListBoxContentRow& iContentRow) {
    bool variableHeights = false;
    const PMReal rowHeight = ShownRowHeight(&variableHeights);
    // The content's default: adjacent rows share their border line.
    return variableHeights ? ContentRowHeight(iContentRow) : rowHeight - 1.0;
}

// A row without content is 0.0 tall. Otherwise the content is asked, and any host error it leaves
// is thrown.
PMReal PCSCListBoxController::ContentRowHeight(const SCListBoxContentRow& iContentRow) {
    PMReal height = 0.0;
    if (!iContentRow.contentP)
        return height;
    iContentRow.contentP->GetRowHeight(height, this, iContentRow.row);
    SCThrowGlobalError();
    return height;
}

// Gives the half-open range [first, end) of rows that touch iArea, and {0, 0} for an empty area.
std::pair<int32, int32> PCSCListBoxController::RowsMeeting(const SCListBoxRowTops& iRowTops,
                                                           const PMRect& iArea) {
    if (iArea.IsEmpty())
        return {0, 0};
    // Moving up by the border line takes in the row whose bottom border lies on the area's top
    // edge.
    const int32 first = iRowTops.FirstRowEndingBelow(iArea.Top() - SCListBoxRowTops::kBorderLine);
    // The row under the bottom edge is included, then clamped to the count. If the bottom lies
    // past every row, end is the count.
    const int32 end = std::min(iRowTops.CountRows(), iRowTops.FirstRowEndingBelow(iArea.Bottom()) + 1);
    // The max keeps end from falling below first, so the range is never negative.
    return {first, std::max(first, end)};
}

// Only the guarded wrapper; HitRow does the work and is also used by CellAtWindowPoint without the
// guard.
bool PCSCListBoxController::HitTestRow(const PMPoint& iPoint, SCListBoxContentRow* oRow, PMRect* oRowRect,
                                       PMRect* oCellRect) {
    bool hit = false;
    GuardedEntry(kControllerTag, 3151, [&] { hit = HitRow(iPoint, oRow, oRowRect, oCellRect); });
    return hit;
}

bool PCSCListBoxController::HitRow(const PMPoint& iPoint, SCListBoxContentRow* oRow, PMRect* oRowRect,
                                   PMRect* oCellRect) {
    if (!oRow)
        SCArgCheckFailed(kControllerTag, 3050, "oRow != nullptr");
    *oRow = SCListBoxContentRow{nullptr, -1};
    // An empty list reports no hit, with oRow already reset to no content and row -1.
    if (mModel.CountRows() < 1)
        return false;
    const RowsView rowsView = RequireRowsView(3062);
    const PMRect visible = VisibleContentArea(rowsView.view.get());
    const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(3087);

    // Clamped into the visible rows.
    PMReal y = iPoint.Y();
    // A point above the view hits the top visible row, and one at or below the bottom hits the row
    // at bottom minus 1.0.
    if (visible.Top() - kCoordinateTolerance > y)
        y = visible.Top();
    else if (y >= visible.Bottom() - kCoordinateTolerance)
        y = visible.Bottom() - 1.0;
    const SCListBoxRowTops& rowTops = RowTops();
    const int32 row = rowTops.FirstRowEndingBelow(y);
    // The clamped point lies below the last row, for example in a view taller than the list.
    if (row >= rowTops.CountRows())
        return false;
    const PMReal top = rowTops.Top(row);
    const PMReal bottom = rowTops.Top(row + 1);
    // On the line between two rows: neither.
    if (!(y > top + kCoordinateTolerance))
        return false;
    *oRow = mModel.GetRow(row).contentRow;
    // The row rectangle spans the visible width, not the column widths.
    if (oRowRect)
        *oRowRect = PMRect(visible.Left(), top, visible.Right(), bottom);
    // The cell rectangle is filled only when the row rectangle is also asked for.
    if (oRowRect && oCellRect) {
        PMRect cell(0.0, top, 0.0, bottom);
        const SCListBoxColumnEdges edges = VisibleColumnEdges(attributes.get());
        // Without visible columns, the cell keeps left and right at 0.0.
        if (edges.Count() > 0) {
            // A point beside every cell, or above or below the row, gets the last one.
            const bool inRow = iPoint.Y() >= top && iPoint.Y() < bottom;
            const int32 column = inRow ? edges.ColumnHitAt(iPoint.X()) : -1;
            const SCListBoxColumnEdges::Span hit = edges.HitSpan(column >= 0 ? column : edges.Count() - 1);
            cell.Left(hit.left);
            cell.Right(hit.right);
        }
        // Rounding applies to the cell rectangle only; the row rectangle stays unrounded.
        cell.Round();
        *oCellRect = cell;
    }
    return true;
}

PMString& PCSCListBoxController::GetTipText(PMString& oText, const PMPoint& iPoint) {
    // Empty unless a cell with a column is found under the point.
    oText = MakeUntranslatable("");
    GuardedEntry(kControllerTag, 3746, [&] {
        SCListBoxContentRow row;
        int32 column = -1;
        // The two report lines are those for the rows view and the attributes lookups.
        if (!CellAtWindowPoint(iPoint, 3688, 3695, &row, &column))
            return;
        row.contentP->GetCellText(oText, row.row, column);
        SCThrowGlobalError();
    });
    return oText;
}

bool PCSCListBoxController::IsCellTextClipped(const PMPoint& iPoint) {
    bool clipped = false;
    GuardedEntry(kControllerTag, 3829, [&] {
        SCListBoxContentRow row;
        int32 column = -1;
        if (!CellAtWindowPoint(iPoint, 3778, 3785, &row, &column))
            return;
        // The column used is the visible column index from CellAtWindowPoint.
        clipped = row.contentP->IsColumnTextClipped(column);
        SCThrowGlobalError();
    });
    return clipped;
}

// Converts the window point into content coordinates before hitting a row. The vertical position
// is clamped into view by HitRow, but the column is found from the unclamped horizontal position.
// It returns false when the point lies beside every column.
bool PCSCListBoxController::CellAtWindowPoint(const PMPoint& iPoint, SourceLine iViewLine,
                                              SourceLine iAttributesLine, SCListBoxContentRow* oRow,
                                              int32* oVisibleColumn) {
    const RowsView rowsView = RequireRowsView(iViewLine);
    const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(iAttributesLine);
    PMPoint point = iPoint;
    rowsView.view->WindowToContentTransform(&point);
    if (!HitRow(point, oRow, nullptr, nullptr))
        return false;
    *oVisibleColumn = VisibleColumnEdges(attributes.get()).ColumnAt(point.X());
    return *oVisibleColumn >= 0;
}

void PCSCListBoxController::GetContentRowBounds(const SCListBoxContentRow&) {
    const RowsView rowsView = RequireRowsView(3550);
    // Only checks that the rows view has a panorama, raising a bug alert when it does not.
    if (!InterfacePtr<IPanorama>(rowsView.view.get()))
        FailBug(kControllerTag, 3554);
}
