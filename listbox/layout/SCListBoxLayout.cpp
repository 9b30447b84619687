/*
 * Keeps a list box's column records and turns them into the visible order, the sort-key order, the
 * enlarged-scale sizes and the hit test of the title strip. Every change looks up its column with
 * FindMutableColumn and returns early when nothing would change. Otherwise it calls the caller's
 * BeforeChange first, then ForgetOrders, then writes, so the cached SortSpecs and VisibleColumnIDs
 * are rebuilt on their next read. Positions and priorities are renumbered in place by
 * ClosePositionGap, ClosePriorityGap and the shifting loops, over every record, hidden ones
 * included.
 */
#include "listbox/layout/SCListBoxLayout.h"

#include "listbox/model/SCListBoxColumnEdges.h"

#include <algorithm>
#include <utility>

namespace {

// What the enlarged modes add to a shown height, the factor of a scalable column's widths and how far they
// move the title icon down.
constexpr PMReal kEnlargedHeightStep = 2.0;
// A scalable column stored as 100.0 wide is shown 141.0 wide in either enlarged mode.
constexpr PMReal kEnlargedWidthFactor = 1.41;
constexpr PMReal kEnlargedIconDrop = 1.0;
// The sort-mark area at the right end of a key column's title.
constexpr PMReal kSortMarkWidth = 9.0;

// A negative position also counts as hidden, as does 0.
bool IsVisible(const SCListBoxColumn& iColumn) {
    return iColumn.position > 0;
}

// Key functions for OrderedBy, which takes a plain function pointer; the int16 priority widens to
// int32.
int32 PositionOf(const SCListBoxColumn& iColumn) {
    return iColumn.position;
}

int32 PriorityOf(const SCListBoxColumn& iColumn) {
    return iColumn.sortPriority;
}

} // namespace

// Scanning from the back makes the later record win when two records share an ID.
const SCListBoxColumn* SCListBoxLayout::FindColumn(uint64 iColumnID) const {
    const auto found = std::find_if(mColumns.rbegin(), mColumns.rend(), [&](const SCListBoxColumn& column) {
        return column.columnID == iColumnID;
    });
    return found == mColumns.rend() ? nullptr : &*found;
}

SCListBoxColumn* SCListBoxLayout::FindMutableColumn(uint64 iColumnID) {
    // The lookup is shared with the const version; this object is non-const here, so writing
    // through the result is allowed.
    return const_cast<SCListBoxColumn*>(std::as_const(*this).FindColumn(iColumnID));
}

int32 SCListBoxLayout::CountVisibleColumns() const {
    return static_cast<int32>(std::count_if(mColumns.begin(), mColumns.end(), IsVisible));
}

int32 SCListBoxLayout::CountVisibleSortColumns() const {
    return static_cast<int32>(
        std::count_if(mColumns.begin(), mColumns.end(), [](const SCListBoxColumn& column) {
            // Hidden columns keep their keys, but this count leaves them out.
            return IsVisible(column) && column.sortPriority > 0;
        }));
}

PMReal SCListBoxLayout::TitleHeightStep(SCListBoxScale iScale) const {
    // kNormal always gets 0.0; the step applies only to the shown scale with the matching mode on.
    return iScale == SCListBoxScale::kShown && options.enlargedTitles != 0 ? kEnlargedHeightStep : 0.0;
}

PMReal SCListBoxLayout::RowHeightStep(SCListBoxScale iScale) const {
    return iScale == SCListBoxScale::kShown && options.enlargedRows != 0 ? kEnlargedHeightStep : 0.0;
}

PMReal SCListBoxLayout::ColumnWidthFactor(const SCListBoxColumn& iColumn, SCListBoxScale iScale) const {
    const bool enlarged = options.enlargedRows != 0 || options.enlargedTitles != 0;
    // Either enlarged mode widens scalable columns, so with only enlargedRows set, a 50.0 scalable
    // column is shown 70.5 wide and a non-scalable one stays 50.0.
    return iScale == SCListBoxScale::kShown && enlarged && iColumn.scalable != 0 ? kEnlargedWidthFactor : 1.0;
}

PMReal SCListBoxLayout::IconRectDrop(SCListBoxScale iScale) const {
    const bool enlarged = options.enlargedRows != 0 || options.enlargedTitles != 0;
    return iScale == SCListBoxScale::kShown && enlarged ? kEnlargedIconDrop : 0.0;
}

void SCListBoxLayout::AddColumn(SCListBoxColumn iColumn, bool iVisible, const BeforeChange& iBeforeChange) {
    // The position is worked out before the record joins mColumns: with three visible columns a
    // visible new one gets 4. The record's other fields, its sortPriority included, and its ID are
    // kept as given, unchecked.
    iColumn.position = iVisible ? CountVisibleColumns() + 1 : 0;
    iBeforeChange();
    ForgetOrders();
    mColumns.push_back(std::move(iColumn));
}

std::optional<SCListBoxLayout::ColumnRemoval>
SCListBoxLayout::RemoveColumn(uint64 iColumnID, const BeforeChange& iBeforeChange) {
    const SCListBoxColumn* columnP = FindColumn(iColumnID);
    if (!columnP)
        return std::nullopt;
    iBeforeChange();
    ForgetOrders();
    // A copy, because erasing invalidates columnP; the gaps below are closed with the copied
    // position and priority.
    const SCListBoxColumn removed = *columnP;
    // The pointer's offset from data() gives the index to erase.
    mColumns.erase(mColumns.begin() + (columnP - mColumns.data()));
    ColumnRemoval removal;
    if (IsVisible(removed)) {
        removal.wasVisible = true;
        // Visible positions 1, 2, 3 with 2 removed become 1, 2.
        ClosePositionGap(removed.position);
    }
    if (removed.sortPriority > 0) {
        removal.wasSortKey = true;
        ClosePriorityGap(removed.sortPriority);
    }
    return removal;
}

std::optional<SCListBoxLayout::ColumnRemoval> SCListBoxLayout::HideColumn(uint64 iColumnID,
                                                                          const BeforeChange& iBeforeChange) {
    SCListBoxColumn* columnP = FindMutableColumn(iColumnID);
    // Hiding a hidden column is a no-op, so BeforeChange is never called for it.
    if (!columnP || !IsVisible(*columnP))
        return std::nullopt;
    iBeforeChange();
    ForgetOrders();
    // The gaps close behind the column's old position and old key, so the columns left of it and the keys
    // before its key keep their places.
    const int32 oldPosition = std::exchange(columnP->position, 0);
    ClosePositionGap(oldPosition);
    ColumnRemoval removal{.wasVisible = true};
    if (columnP->sortPriority > 0) {
        removal.wasSortKey = true;
        ClosePriorityGap(std::exchange(columnP->sortPriority, int16{0}));
    }
    return removal;
}

bool SCListBoxLayout::ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID,
                                 const BeforeChange& iBeforeChange) {
    SCListBoxColumn* columnP = FindMutableColumn(iColumnID);
    if (!columnP || IsVisible(*columnP))
        return false;
    // A hidden before column has no place to give: the column goes at the end, as for a missing one.
    const SCListBoxColumn* beforeP = FindColumn(iBeforeColumnID);
    // Visible A=1, B=2, C=3 and D shown before B: position is 2, the loop moves B to 3 and C to 4,
    // and D takes 2. The hidden column itself is never bumped, since its 0 is below any position
    // this yields.
    const int32 position = beforeP && IsVisible(*beforeP) ? beforeP->position : CountVisibleColumns() + 1;
    iBeforeChange();
    ForgetOrders();
    for (SCListBoxColumn& column : mColumns)
        if (column.position >= position)
            ++column.position;
    columnP->position = position;
    return true;
}

bool SCListBoxLayout::SetSortColumn(uint64 iColumnID, uint32 iMode, const BeforeChange& iBeforeChange) {
    SCListBoxColumn* columnP = FindMutableColumn(iColumnID);
    if (!columnP)
        return false;
    // A mode number outside the three cases falls through to the final return false without
    // calling BeforeChange.
    switch (static_cast<SCListBoxSortKeyMode>(iMode)) {
    case SCListBoxSortKeyMode::kLast: {
        // Hidden columns keep their keys, so the new key goes behind every key held, hidden ones included: a
        // count of the visible keys alone would hand out a priority a hidden column holds, and a sixth key.
        int32 keys = 0;
        int16 lastPriority = 0;
        for (const SCListBoxColumn& column : mColumns) {
            if (column.sortPriority > 0) {
                ++keys;
                lastPriority = std::max(lastPriority, column.sortPriority);
            }
        }
        // Keys at 1 and 3 give keys 2 and lastPriority 3, so the new key is 4; a column already
        // holding a key is refused rather than moved.
        if (columnP->sortPriority > 0 || keys >= kMostSortKeys || lastPriority >= kMostSortKeys)
            return false;
        iBeforeChange();
        ForgetOrders();
        columnP->sortPriority = static_cast<int16>(lastPriority + 1);
        return true;
    }
    case SCListBoxSortKeyMode::kOnly: {
        const bool othersHaveKeys =
            std::any_of(mColumns.begin(), mColumns.end(), [&](const SCListBoxColumn& column) {
                return &column != columnP && column.sortPriority > 0;
            });
        // Already the sole key at 1 means nothing to change.
        if (columnP->sortPriority == 1 && !othersHaveKeys)
            return false;
        iBeforeChange();
        ForgetOrders();
        // Clears hidden columns' keys too, not only visible ones.
        for (SCListBoxColumn& column : mColumns)
            if (column.sortPriority > 0)
                column.sortPriority = 0;
        columnP->sortPriority = 1;
        return true;
    }
    case SCListBoxSortKeyMode::kFirst: {
        if (columnP->sortPriority == 1)
            return false;
        iBeforeChange();
        ForgetOrders();
        // A column that had a key leaves a place behind: only the keys before it move back. One that had none
        // pushes every key back, and the last one out.
        const int16 oldPriority = std::exchange(columnP->sortPriority, int16{1});
        // Keys A=1, B=2, C=3 with C made first: oldPriority is 3, A goes to 2, B to 3, C to 1.
        // With a keyless column and keys 1 to 5, each moves back one and the 5 drops to 0.
        for (SCListBoxColumn& column : mColumns) {
            if (&column == columnP || column.sortPriority <= 0)
                continue;
            if (oldPriority > 0) {
                if (column.sortPriority < oldPriority)
                    ++column.sortPriority;
            } else {
                // Any priority of kMostSortKeys or above is dropped rather than raised to 6.
                column.sortPriority = column.sortPriority >= kMostSortKeys
                                          ? int16{0}
                                          : static_cast<int16>(column.sortPriority + 1);
            }
        }
        return true;
    }
    }
    return false;
}

bool SCListBoxLayout::RemoveSortColumn(uint64 iColumnID, const BeforeChange& iBeforeChange) {
    SCListBoxColumn* columnP = FindMutableColumn(iColumnID);
    if (!columnP || columnP->sortPriority <= 0)
        return false;
    iBeforeChange();
    ForgetOrders();
    // std::exchange hands the old priority to the gap closing while the column's own key becomes
    // 0, so the column is not touched by it.
    ClosePriorityGap(std::exchange(columnP->sortPriority, int16{0}));
    return true;
}

const std::vector<SCListBoxSortSpec>& SCListBoxLayout::SortSpecs() const {
    // Built lazily on first read after any change; ForgetOrders in every writer empties it.
    if (!mSortSpecs) {
        std::vector<SCListBoxSortSpec> sortKeys;
        // Repeated priorities keep record order, so both columns at priority 2 appear, the earlier
        // record first.
        for (const SCListBoxColumn* columnP : OrderedBy(PriorityOf))
            sortKeys.push_back({columnP->columnID, columnP->ascending});
        mSortSpecs = std::move(sortKeys);
    }
    return *mSortSpecs;
}

const std::vector<uint64>& SCListBoxLayout::VisibleColumnIDs() const {
    if (!mVisibleColumnIDs) {
        std::vector<uint64> columnIDs;
        for (const SCListBoxColumn* columnP : OrderedBy(PositionOf))
            columnIDs.push_back(columnP->columnID);
        mVisibleColumnIDs = std::move(columnIDs);
    }
    return *mVisibleColumnIDs;
}

// Returns a fresh vector each call; unlike the visible order it is not cached.
std::vector<uint64> SCListBoxLayout::HiddenColumnIDs(bool iAll) const {
    struct Entry {
        PMString title;
        uint64 columnID;
    };
    std::vector<Entry> entries;
    // Records are walked from the back, and the stable sort below keeps that order for equal
    // titles, which is why the later record comes first.
    for (auto column = mColumns.rbegin(); column != mColumns.rend(); ++column) {
        if (!iAll && IsVisible(*column))
            continue;
        entries.push_back({column->title, column->columnID});
        // Only the copy is translated; the stored title keeps its key.
        entries.back().title.Translate();
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.title.Compare(kFalse, b.title) < 0; });
    std::vector<uint64> columnIDs;
    for (const Entry& entry : entries)
        columnIDs.push_back(entry.columnID);
    return columnIDs;
}

SCListBoxLayout::ColumnHit SCListBoxLayout::ColumnAtPosition(PMReal iX, PMReal iTolerance) const {
    // rightEdge accumulates shown widths in visible order, each followed by a column line.
    PMReal rightEdge = 0.0;
    for (const SCListBoxColumn* columnP : OrderedBy(PositionOf)) {
        rightEdge += columnP->width * ColumnWidthFactor(*columnP, SCListBoxScale::kShown);
        // Title hit while x is short of the right edge less the tolerance, so any x left of the
        // strip, negative included, hits the first column's title.
        if (rightEdge - iTolerance - kCoordinateTolerance > iX) {
            const bool onSortMark =
                columnP->sortPriority > 0 && iX >= rightEdge - kSortMarkWidth - kCoordinateTolerance;
            return {columnP->columnID, onSortMark ? 1u : 0u};
        }
        // The line belongs to the column on its left.
        rightEdge += SCListBoxColumnEdges::kColumnLine;
        // Resize hit from the title's end through the line plus the tolerance on its right; past
        // that the loop moves to the next column.
        if (rightEdge + iTolerance - kCoordinateTolerance > iX)
            return {columnP->columnID, 2};
    }
    // Right of every column's resize zone, or no visible columns: kInvalidColumnID, part 0.
    return {};
}

PMReal SCListBoxLayout::TotalWidth() const {
    PMReal width = 0.0;
    // Order does not matter for a sum, so records are read back to front.
    for (auto column = mColumns.rbegin(); column != mColumns.rend(); ++column) {
        if (!IsVisible(*column))
            continue;
        // A line goes before each visible column once the width so far exceeds the tolerance, so
        // leading zero-width columns add no line; widths 50.0 and 30.0 give 80.0 plus one line.
        if (width > kCoordinateTolerance)
            width += SCListBoxColumnEdges::kColumnLine;
        width += column->width * ColumnWidthFactor(*column, SCListBoxScale::kShown);
    }
    return width;
}

// Hidden columns sit at 0, below any iPosition a removal passes, so they stay hidden.
void SCListBoxLayout::ClosePositionGap(int32 iPosition) {
    for (SCListBoxColumn& column : mColumns)
        if (column.position > iPosition)
            --column.position;
}

// Columns without a key sit at 0 and never move.
void SCListBoxLayout::ClosePriorityGap(int16 iPriority) {
    for (SCListBoxColumn& column : mColumns)
        if (column.sortPriority > iPriority)
            --column.sortPriority;
}

std::vector<const SCListBoxColumn*> SCListBoxLayout::OrderedBy(int32 (*iKey)(const SCListBoxColumn&)) const {
    std::vector<const SCListBoxColumn*> ordered;
    for (const SCListBoxColumn& column : mColumns)
        if (iKey(column) > 0)
            ordered.push_back(&column);
    // The stable sort keeps record order among equal keys.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const SCListBoxColumn* a, const SCListBoxColumn* b) { return iKey(*a) < iKey(*b); });
    return ordered;
}
