#pragma once

#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/layout/SCListBoxColumn.h"
#include "listbox/layout/SCListBoxListOptions.h"
#include "listbox/layout/SCListBoxSortKeyPolicy.h"
#include "listbox/model/SCListBoxSortKey.h"

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// Whether a value is the one in the normal scale or the one shown on screen, which the enlarged modes make
// larger.
enum class SCListBoxScale { kNormal, kShown };

// A list box's stored layout and every rule of it that needs no host: the list options, the column records
// in the order they were added (not the visible order), the visible order, the sort keys, the enlarged scale
// and the columns' places across the title strip.
//
// Columns are found by their IDs alone, scanning from the last record. Visible columns have the positions
// 1..n left to right, hidden ones 0 (a column counts as visible only with a position above 0); sort
// priorities are 1 (the first key) to 5, 0 for none, and may have gaps or repeat.
class SCListBoxLayout {
public:
    // What a change calls once before its first write and never when it changes nothing; the list box
    // announces the change to the host there. When it throws, the layout stays as it was.
    using BeforeChange = std::function<void()>;

    static constexpr int16 kMostSortKeys = 5;

    struct ColumnRemoval {
        bool wasVisible = false;
        bool wasSortKey = false;
    };

    struct ColumnHit {
        // kInvalidColumnID: no column there.
        uint64 columnID = kInvalidColumnID;
        // 0 the title, 1 its sort-mark area, 2 the resize zone of its right edge.
        uint32 part = 0;
    };

    SCListBoxListOptions options;

    const std::vector<SCListBoxColumn>& Columns() const { return mColumns; }
    // Takes the records of a stored layout as they are.
    void ReplaceColumns(std::vector<SCListBoxColumn> iColumns) {
        ForgetOrders();
        mColumns = std::move(iColumns);
    }
    // Null for an ID that no column has.
    const SCListBoxColumn* FindColumn(uint64 iColumnID) const;
    int32 CountVisibleColumns() const;
    int32 CountVisibleSortColumns() const;

    // The enlarged scale: what the shown title and row heights add to the stored ones, the factor of a
    // column's widths (1.41 for a scalable column in either enlarged mode) and how far the title icon moves
    // down.
    PMReal TitleHeightStep(SCListBoxScale iScale) const;
    PMReal RowHeightStep(SCListBoxScale iScale) const;
    PMReal ColumnWidthFactor(const SCListBoxColumn& iColumn, SCListBoxScale iScale) const;
    PMReal IconRectDrop(SCListBoxScale iScale) const;

    // The column goes at the end of the records, when visible also at the end of the visible order.
    void AddColumn(SCListBoxColumn iColumn, bool iVisible, const BeforeChange& iBeforeChange);
    // The columns right of it and the keys behind its key move up one place. None for a missing column.
    std::optional<ColumnRemoval> RemoveColumn(uint64 iColumnID, const BeforeChange& iBeforeChange);
    // The column leaves the visible order and loses its key; the columns right of it and the keys behind
    // its key move up one place. None for a missing or hidden column.
    std::optional<ColumnRemoval> HideColumn(uint64 iColumnID, const BeforeChange& iBeforeChange);
    // The hidden column takes the place of the visible column iBeforeColumnID, or goes at the end when no
    // visible column has that ID. False for a missing or visible column.
    bool ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID, const BeforeChange& iBeforeChange);
    // kFirst: the first key, the keys before its old place move back one (the fifth is dropped when the
    // column had none); kLast: a new key behind the last one held, hidden columns' keys included, while
    // fewer than five columns have keys and the last is not the fifth; kOnly: the one key. False when
    // nothing changed or the mode is none of these.
    bool SetSortColumn(uint64 iColumnID, uint32 iMode, const BeforeChange& iBeforeChange);
    // The keys behind the column's key move up one place. False for a missing column or one without a key.
    bool RemoveSortColumn(uint64 iColumnID, const BeforeChange& iBeforeChange);
    // Stores the value in the column's field when it differs (reals by kCoordinateTolerance or more).
    template <class Value>
    bool SetColumnValue(uint64 iColumnID, Value SCListBoxColumn::*iField, const Value& iValue,
                        const BeforeChange& iBeforeChange);

    // The keys in priority order, hidden key columns included; among equal priorities the earlier record
    // first. Kept until the columns change: every row change of a list box asks for them.
    const std::vector<SCListBoxSortSpec>& SortSpecs() const;
    // Left to right; among equal positions the earlier record first. Kept as the keys are.
    const std::vector<uint64>& VisibleColumnIDs() const;
    // The hidden columns (every column with iAll) by their translated titles, case ignored; among equal
    // titles the later record first.
    std::vector<uint64> HiddenColumnIDs(bool iAll) const;
    // The visible column at x of the title strip (from its first column's left edge, shown scale). The
    // tolerance widens each column's resize zone to either side of the line that ends it.
    ColumnHit ColumnAtPosition(PMReal iX, PMReal iTolerance) const;
    // The shown widths of the visible columns and the lines between them.
    PMReal TotalWidth() const;

private:
    // Every change of the columns calls it after its BeforeChange and before it writes.
    void ForgetOrders() {
        mSortSpecs.reset();
        mVisibleColumnIDs.reset();
    }
    SCListBoxColumn* FindMutableColumn(uint64 iColumnID);
    // Every column with a position above iPosition moves one place left.
    void ClosePositionGap(int32 iPosition);
    // Every key behind iPriority moves up one place.
    void ClosePriorityGap(int16 iPriority);
    // The records whose key is above 0, by their keys; among equal keys the earlier record first.
    std::vector<const SCListBoxColumn*> OrderedBy(int32 (*iKey)(const SCListBoxColumn&)) const;

    std::vector<SCListBoxColumn> mColumns;
    mutable std::optional<std::vector<SCListBoxSortSpec>> mSortSpecs;
    mutable std::optional<std::vector<uint64>> mVisibleColumnIDs;
};

template <class Value>
bool SCListBoxLayout::SetColumnValue(uint64 iColumnID, Value SCListBoxColumn::*iField, const Value& iValue,
                                     const BeforeChange& iBeforeChange) {
    SCListBoxColumn* columnP = FindMutableColumn(iColumnID);
    if (!columnP)
        return false;
    if constexpr (std::is_floating_point_v<Value>) {
        if (!(std::abs(columnP->*iField - iValue) >= kCoordinateTolerance))
            return false;
    } else if (columnP->*iField == iValue) {
        return false;
    }
    iBeforeChange();
    ForgetOrders();
    columnP->*iField = iValue;
    return true;
}
