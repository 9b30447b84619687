#pragma once

#include "listbox/SCListBoxIconID.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"

#include <vector>

// The stored layout of a list box: list options and column records. Every part of the list box reads the
// layout afresh through it at each use and changes it only through it.
//
// An iScaled argument of 1 means the value as shown on screen: the title height is 2.0 taller with
// enlarged titles, the row height 2.0 taller with enlarged rows, a scalable column's width and minimum width
// 1.41 times wider and the title icon 1.0 lower when either enlarged flag is set. Setters take the shown
// value and convert it back. Columns are named by their IDs; an ID that no column has gives
// the per-column operations' neutral answer.
class ISCListBoxAttributes : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C22};

    // List options.
    virtual PMReal& GetTitleHeight(PMReal& oHeight, int16 iScaled) = 0;
    virtual void SetTitleHeight(PMReal iHeight, int16 iScaled) = 0;
    virtual PMReal& GetTitleStripRightInset(PMReal& oValue) = 0;
    virtual uint16 IsEnlargedRows() = 0;
    virtual void SetEnlargedRows(uint16 iEnlarged) = 0;
    virtual uint16 IsEnlargedTitles() = 0;
    virtual void SetEnlargedTitles(uint16 iEnlarged) = 0;
    virtual PMReal& GetRowHeight(PMReal& oHeight, int16 iScaled) = 0;
    virtual void SetRowHeight(PMReal iHeight, int16 iScaled) = 0;
    // Read as a signed value: 0 or less makes no horizontal scroll bar.
    virtual uint32 GetHorizontalScrollBarIndent() = 0;
    virtual uint16 IsRowDragEnabled() = 0;
    virtual uint16 IsMultipleSelection() = 0;
    // -4 is no limit.
    virtual int32 GetMaxSelectionCount() = 0;
    virtual uint16 HasScrollBar() = 0;
    virtual PMReal& GetSortMarkOffsetX(PMReal& oValue) = 0;
    virtual PMReal& GetSortMarkOffsetY(PMReal& oValue) = 0;
    // 1: the sort marks are the client's title buttons.
    virtual uint32 GetTitleStyle() = 0;

    // The column set.
    // False for an ID that a column has already. iHeaderAlignment is kAlignLeft, kAlignCenter or kAlignRight.
    virtual uint16 AddColumn(uint64 iColumnID, const PMString& iTitle, uint16 iVisible, PMReal iWidth,
                             PMReal iMinWidth, uint16 iHeaderAlignment) = 0;
    // Hidden columns included.
    virtual int32 CountColumns() = 0;
    virtual int32 CountVisibleSortColumns() = 0;
    virtual int32 CountVisibleColumns() = 0;
    // Each out flag that is given is set to 0 first.
    virtual void RemoveColumn(uint64 iColumnID, uint16* oRemoved, uint16* oWasVisible,
                              uint16* oWasSortKey) = 0;
    // The visible column at x (scaled, from the first column's left edge), or kInvalidColumnID; oPart (may
    // be null) 0 the title, 1 its sort-mark area, 2 the resize zone of its right edge.
    virtual void GetColumnAtPosition(PMReal iX, uint64* oColumnID, uint32* oPart) = 0;
    // The hidden columns (every column when iAll is set), by their translated titles, case ignored.
    virtual void GetHiddenColumnIDs(uint16 iAll, std::vector<uint64>* oColumnIDs) = 0;
    // The sort keys in priority order, hidden key columns included.
    virtual void GetSortSpecs(std::vector<SCListBoxSortSpec>* oSortSpecs) = 0;
    // Left to right.
    virtual void GetVisibleColumnIDs(std::vector<uint64>* oColumnIDs) = 0;
    // The scaled widths of the visible columns and the lines between them.
    virtual PMReal& GetTotalWidth(PMReal& oWidth) = 0;
    virtual uint16 HasColumn(uint64 iColumnID) = 0;
    // Hiding a column also takes its sort key away. Each out flag that is given is set to 0 first.
    virtual void HideColumn(uint64 iColumnID, uint16* oWasVisible, uint16* oWasSortKey) = 0;
    virtual uint16 RemoveSortColumn(uint64 iColumnID) = 0;
    // iMode 0 makes the column the first key, 1 adds it as the last key (at most five), 2 the only key.
    virtual uint16 SetSortColumn(uint64 iColumnID, uint32 iMode) = 0;
    // In front of iBeforeColumnID, or at the end when no visible column has that ID.
    virtual uint16 ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) = 0;
    virtual uint16 IsLastColumnStretched() = 0;
    virtual void SetLastColumnStretched(uint16 iStretched) = 0;
    virtual uint16 IsSelectionEnabled() = 0;
    virtual void SetSelectionEnabled(uint16 iEnabled) = 0;

    // Per column.
    virtual uint16 GetColumnAlignment(uint64 iColumnID) = 0;
    virtual SCListBoxIconID GetColumnIcon(uint64 iColumnID) = 0;
    // The title icon's rectangle inside the title cell.
    virtual PMRect& GetColumnRect(PMRect& oRect, uint64 iColumnID, int16 iScaled) = 0;
    virtual PMReal& GetColumnMinWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) = 0;
    // The stored title itself, valid until the next AddColumn, RemoveColumn or read; kNullString for an ID
    // that no column has.
    virtual const PMString& GetColumnTitle(uint64 iColumnID) = 0;
    virtual uint16 SetColumnTitle(uint64 iColumnID, const PMString& iTitle) = 0;
    // 1..n left to right; 0 hidden.
    virtual int32 GetColumnPosition(uint64 iColumnID) = 0;
    // Renumbers no other column.
    virtual uint16 SetColumnPosition(uint64 iColumnID, int32 iPosition) = 0;
    virtual uint16 IsColumnScalable(uint64 iColumnID) = 0;
    virtual uint16 SetColumnScalable(uint64 iColumnID, uint16 iScalable) = 0;
    virtual uint16 HasColumnTitle(uint64 iColumnID) = 0;
    virtual uint16 IsColumnSortAscending(uint64 iColumnID) = 0;
    virtual uint16 SetColumnSortAscending(uint64 iColumnID, uint16 iAscending) = 0;
    // 1 the first key ... 5 the last; 0 not a key.
    virtual int16 GetColumnSortPriority(uint64 iColumnID) = 0;
    virtual PMReal& GetColumnWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) = 0;
    virtual uint16 SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) = 0;

    // State and the remaining options.
    // Set by every change of the visible layout or the sort keys; stored, read by nothing in the kit.
    virtual uint16 IsChanged() = 0;
    virtual void SetChanged(uint16 iChanged) = 0;
    // Never built: a bug alert, then false.
    virtual uint16 ReservedA() = 0;
    // Never built: a bug alert.
    virtual void ReservedB() = 0;
    // Added to the title height when the rows view makes its title strip; not stored.
    virtual PMReal& GetTitleStripExtraHeight(PMReal& oValue) = 0;
    virtual void SetTitleStripExtraHeight(const PMReal& iValue) = 0;
    virtual uint16 HasVariableRowHeights() = 0;
    virtual void SetVariableRowHeights(uint16 iVariable) = 0;
    virtual void SetHorizontalScrollBarIndent(uint32 iIndent) = 0;
    virtual void SetMultipleSelection(uint16 iMultiple) = 0;
    virtual void SetMaxSelectionCount(int32 iCount) = 0;
    virtual void SetHasScrollBar(uint16 iHasScrollBar) = 0;
};
