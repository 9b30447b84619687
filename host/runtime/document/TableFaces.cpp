/*
 * Table faces over the document's TableContent, where a table is a flat, row-major list of cells
 * and each cell holds the thread keys of its text. TableModel derives rows, columns and cell
 * positions from that list. TableTextAccess builds one CellText per cell on first use and hands
 * out pointers into that cache. Each CellText reads anchored items from the story segment of its
 * threads.
 */
#include "runtime/document/TableFaces.h"

#include <algorithm>

namespace host {

ITableModel* TableModelOwner::QueryModel() const {
    return static_cast<ITableModel*>(QueryInterface(ITableModel::kDefaultIID));
}

const TableContent* TableModel::Table() const {
    return Content() ? Content()->Table(OwnUID()) : nullptr;
}

int32 TableModel::GetRowCount() const {
    const TableContent* table = Table();
    // Rows are the cell count divided by the column count, so 12 cells in 4 columns make 3 rows.
    return table ? static_cast<int32>(table->cellThreads.size()) / table->columns : 0;
}

int32 TableModel::GetColumnCount() const {
    const TableContent* table = Table();
    return table ? table->columns : 0;
}

int32 TableModel::GetCellCount() const {
    const TableContent* table = Table();
    return table ? static_cast<int32>(table->cellThreads.size()) : 0;
}

GridID TableModel::GetNthCell(int32 index) const {
    // The column count is at least 1 here, so with no table index 5 maps to row 5, column 0; with
    // 4 columns, index 6 maps to row 1, column 2.
    const int32 columns = std::max(GetColumnCount(), 1);
    return {index / columns, index % columns};
}

IPMUnknown* TableModel::QueryCellTextAccess() const {
    return QueryInterface(ITableTextAccess::kDefaultIID);
}

int32 CellText::GetThreadCount() const {
    return static_cast<int32>(mThreadKeys->size());
}

uint32 CellText::GetThreadKey(int32 k) const {
    return k >= 0 && k < GetThreadCount() ? (*mThreadKeys)[static_cast<std::size_t>(k)] : 0;
}

void CellText::GetOwnedItems(uint32 threadKey, OwnedItemDataList& items) const {
    // Only keys of this cell's own threads are answered.
    if (std::find(mThreadKeys->begin(), mThreadKeys->end(), threadKey) == mThreadKeys->end())
        return;
    const TextSegment* segment = mContent->Segment(threadKey);
    const auto owner = segment ? mContent->Story(mContent->SegmentStory(threadKey)) : nullptr;
    // Empty segments add nothing; a segment that starts at 20 with length 5 gives the items
    // anchored from 20 to 24.
    if (owner && segment->length > 0)
        DocumentContent::AnchoredItems(*owner, segment->start, segment->start + segment->length - 1, items);
}

const ITableCellText* TableTextAccess::GetCellText(const GridID& cell) const {
    const TableContent* table = Content() ? Content()->Table(OwnUID()) : nullptr;
    if (!table)
        return nullptr;
    if (mCells.empty()) {
        mCells.reserve(table->cellThreads.size());
        for (const std::vector<uint32>& keys : table->cellThreads)
            mCells.emplace_back(Content(), &keys);
    }
    const int32 rows = static_cast<int32>(table->cellThreads.size()) / table->columns;
    if (cell.row < 0 || cell.row >= rows || cell.column < 0 || cell.column >= table->columns)
        return nullptr;
    return &mCells[static_cast<std::size_t>(cell.row * table->columns + cell.column)];
}

} // namespace host
