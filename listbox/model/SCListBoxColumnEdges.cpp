/*
 * Answers which visible column lies at an x position in two ways: the hit test's strict spans,
 * which leave borders and lines out, and the tip's lenient one, which covers the whole width.
 */
#include "listbox/model/SCListBoxColumnEdges.h"

#include "framework/geometry/CoordinateTolerance.h"

#include <algorithm>

int32 SCListBoxColumnEdges::IndexOf(uint64 iColumnID) const {
    const auto found = std::find_if(mColumns.begin(), mColumns.end(),
                                    [&](const Column& iColumn) { return iColumn.columnID == iColumnID; });
    return found == mColumns.end() ? -1 : static_cast<int32>(found - mColumns.begin());
}

SCListBoxColumnEdges::Span SCListBoxColumnEdges::HitSpan(int32 iColumn) const {
    const Span cell = CellSpan(iColumn);
    // Example: a cell spanning 10 to 60 is hit from 10 up to, but not including, 59.
    return {cell.left, cell.right - kColumnLine};
}

int32 SCListBoxColumnEdges::ColumnHitAt(double iX) const {
    for (int32 column = 0; column < Count(); ++column) {
        const Span hit = HitSpan(column);
        if (iX >= hit.left && iX < hit.right)
            return column;
    }
    return -1;
}

int32 SCListBoxColumnEdges::ColumnAt(double iX) const {
    for (int32 column = 0; column < Count(); ++column)
        // Up to where the next column starts.
        if (CellSpan(column).right + kColumnLine > iX + kCoordinateTolerance)
            return column;
    // Past every column this answers the last one; with no columns, Count() - 1 is -1.
    return Count() - 1;
}
