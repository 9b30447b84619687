/*
 * Answers every query of the list box attribute interface with a fixed empty value. Counts, flags,
 * widths, heights and offsets are zero, the icon is a value-initialized ID, the rectangle is a
 * default PMRect and the title is the shared kNullString. Getters that take a reference write that
 * value into it and return the same reference. Setters, and the methods that would fill vectors or
 * write through pointers, do nothing, so callers keep whatever their out variables held before the
 * call. The controller reads these answers, so with them it never sees a sort key, a visible
 * column or a sort change.
 */
#include "listbox/PCSCListBoxAttributes.h"

// Not built yet: every operation below answers a neutral value and changes nothing.

PMReal& PCSCListBoxAttributes::GetTitleHeight(PMReal& oHeight, int16) {
    oHeight = 0.0;
    return oHeight;
}

void PCSCListBoxAttributes::SetTitleHeight(PMReal, int16) {}

PMReal& PCSCListBoxAttributes::GetTitleStripRightInset(PMReal& oValue) {
    oValue = 0.0;
    return oValue;
}

uint16 PCSCListBoxAttributes::IsEnlargedRows() {
    return 0;
}

void PCSCListBoxAttributes::SetEnlargedRows(uint16) {}

uint16 PCSCListBoxAttributes::IsEnlargedTitles() {
    return 0;
}

void PCSCListBoxAttributes::SetEnlargedTitles(uint16) {}

// Writes 0.0 whichever int16 variant is asked for. PCSCListBoxContent::GetRowHeight asks for
// variant 1 and builds its own result from the value written here.
PMReal& PCSCListBoxAttributes::GetRowHeight(PMReal& oHeight, int16) {
    oHeight = 0.0;
    return oHeight;
}

void PCSCListBoxAttributes::SetRowHeight(PMReal, int16) {}

uint32 PCSCListBoxAttributes::GetHorizontalScrollBarIndent() {
    return 0;
}

uint16 PCSCListBoxAttributes::IsRowDragEnabled() {
    return 0;
}

uint16 PCSCListBoxAttributes::IsMultipleSelection() {
    return 0;
}

int32 PCSCListBoxAttributes::GetMaxSelectionCount() {
    return 0;
}

uint16 PCSCListBoxAttributes::HasScrollBar() {
    return 0;
}

PMReal& PCSCListBoxAttributes::GetSortMarkOffsetX(PMReal& oValue) {
    oValue = 0.0;
    return oValue;
}

PMReal& PCSCListBoxAttributes::GetSortMarkOffsetY(PMReal& oValue) {
    oValue = 0.0;
    return oValue;
}

uint32 PCSCListBoxAttributes::GetTitleStyle() {
    return 0;
}

uint16 PCSCListBoxAttributes::AddColumn(uint64, const PMString&, uint16, PMReal, PMReal, uint16) {
    return 0;
}

int32 PCSCListBoxAttributes::CountColumns() {
    return 0;
}

int32 PCSCListBoxAttributes::CountVisibleSortColumns() {
    return 0;
}

int32 PCSCListBoxAttributes::CountVisibleColumns() {
    return 0;
}

// None of the three out pointers is written, so the caller's values stay as it set them.
void PCSCListBoxAttributes::RemoveColumn(uint64, uint16*, uint16*, uint16*) {}

void PCSCListBoxAttributes::GetColumnAtPosition(PMReal, uint64*, uint32*) {}

void PCSCListBoxAttributes::GetHiddenColumnIDs(uint16, std::vector<uint64>*) {}

// The vector is left as passed. The controller passes an empty one, so InvalidateCell finds no
// sort key and a whole-row change resorts nothing.
void PCSCListBoxAttributes::GetSortSpecs(std::vector<SCListBoxSortSpec>*) {}

// The vector is left as passed, so the controller's whole-row ReadCellState visits no column and
// reports state 0 with no has-state.
void PCSCListBoxAttributes::GetVisibleColumnIDs(std::vector<uint64>*) {}

PMReal& PCSCListBoxAttributes::GetTotalWidth(PMReal& oWidth) {
    oWidth = 0.0;
    return oWidth;
}

uint16 PCSCListBoxAttributes::HasColumn(uint64) {
    return 0;
}

void PCSCListBoxAttributes::HideColumn(uint64, uint16*, uint16*) {}

uint16 PCSCListBoxAttributes::RemoveSortColumn(uint64) {
    return 0;
}

// 0 means no change, so the controller's SetSortColumn skips ShowNewSortKeys. RemoveSortColumn
// above likewise makes the controller answer kFalse.
uint16 PCSCListBoxAttributes::SetSortColumn(uint64, uint32) {
    return 0;
}

uint16 PCSCListBoxAttributes::ShowColumn(uint64, uint64) {
    return 0;
}

uint16 PCSCListBoxAttributes::IsLastColumnStretched() {
    return 0;
}

void PCSCListBoxAttributes::SetLastColumnStretched(uint16) {}

uint16 PCSCListBoxAttributes::IsSelectionEnabled() {
    return 0;
}

void PCSCListBoxAttributes::SetSelectionEnabled(uint16) {}

uint16 PCSCListBoxAttributes::GetColumnAlignment(uint64) {
    return 0;
}

SCListBoxIconID PCSCListBoxAttributes::GetColumnIcon(uint64) {
    return {};
}

PMRect& PCSCListBoxAttributes::GetColumnRect(PMRect& oRect, uint64, int16) {
    // Assigns a default PMRect whatever the column or variant.
    oRect = PMRect();
    return oRect;
}

PMReal& PCSCListBoxAttributes::GetColumnMinWidth(PMReal& oWidth, uint64, int16) {
    oWidth = 0.0;
    return oWidth;
}

const PMString& PCSCListBoxAttributes::GetColumnTitle(uint64) {
    // kNullString is a shared object, so the returned reference stays valid after the call, for
    // every column ID.
    return kNullString;
}

uint16 PCSCListBoxAttributes::SetColumnTitle(uint64, const PMString&) {
    return 0;
}

int32 PCSCListBoxAttributes::GetColumnPosition(uint64) {
    return 0;
}

uint16 PCSCListBoxAttributes::SetColumnPosition(uint64, int32) {
    return 0;
}

uint16 PCSCListBoxAttributes::IsColumnScalable(uint64) {
    return 0;
}

uint16 PCSCListBoxAttributes::SetColumnScalable(uint64, uint16) {
    return 0;
}

uint16 PCSCListBoxAttributes::HasColumnTitle(uint64) {
    return 0;
}

// With 0 here, the controller's ToggleSortDirection always asks to set ascending to 1, which
// SetColumnSortAscending below ignores.
uint16 PCSCListBoxAttributes::IsColumnSortAscending(uint64) {
    return 0;
}

uint16 PCSCListBoxAttributes::SetColumnSortAscending(uint64, uint16) {
    return 0;
}

int16 PCSCListBoxAttributes::GetColumnSortPriority(uint64) {
    return 0;
}

PMReal& PCSCListBoxAttributes::GetColumnWidth(PMReal& oWidth, uint64, int16) {
    oWidth = 0.0;
    return oWidth;
}

uint16 PCSCListBoxAttributes::SetColumnWidth(uint64, PMReal, int16) {
    return 0;
}

uint16 PCSCListBoxAttributes::IsChanged() {
    return 0;
}

void PCSCListBoxAttributes::SetChanged(uint16) {}

uint16 PCSCListBoxAttributes::ReservedA() {
    return 0;
}

void PCSCListBoxAttributes::ReservedB() {}

PMReal& PCSCListBoxAttributes::GetTitleStripExtraHeight(PMReal& oValue) {
    oValue = 0.0;
    return oValue;
}

void PCSCListBoxAttributes::SetTitleStripExtraHeight(const PMReal&) {}

uint16 PCSCListBoxAttributes::HasVariableRowHeights() {
    return 0;
}

void PCSCListBoxAttributes::SetVariableRowHeights(uint16) {}

void PCSCListBoxAttributes::SetHorizontalScrollBarIndent(uint32) {}

void PCSCListBoxAttributes::SetMultipleSelection(uint16) {}

void PCSCListBoxAttributes::SetMaxSelectionCount(int32) {}

void PCSCListBoxAttributes::SetHasScrollBar(uint16) {}
