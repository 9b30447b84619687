#pragma once

#include "runtime/document/DocumentFace.h"
#include "sdk/table/ITableCellText.h"
#include "sdk/table/ITableModel.h"
#include "sdk/table/ITableModelOwner.h"

#include <vector>

namespace host {

// A table's model owner (46638): the model is the table's own ITableModel.
class TableModelOwner : public DocumentFace<ITableModelOwner> {
public:
    using DocumentFace::DocumentFace;

    ITableModel* QueryModel() const override;
};

class TableModel : public DocumentFace<ITableModel> {
public:
    using DocumentFace::DocumentFace;

    int32 GetRowCount() const override;
    int32 GetColumnCount() const override;
    int32 GetCellCount() const override;
    GridID GetNthCell(int32 index) const override;
    IPMUnknown* QueryCellTextAccess() const override;

private:
    const TableContent* Table() const;
};

// The text of one cell: its threads in the story's text model.
class CellText final : public ITableCellText {
public:
    CellText(const DocumentContent* content, const std::vector<uint32>* threadKeys)
        : mContent(content), mThreadKeys(threadKeys) {}

    int32 GetThreadCount() const override;
    uint32 GetThreadKey(int32 k) const override;
    void GetOwnedItems(uint32 threadKey, OwnedItemDataList& items) const override;

private:
    const DocumentContent* mContent;
    const std::vector<uint32>* mThreadKeys;
};

class TableTextAccess : public DocumentFace<ITableTextAccess> {
public:
    using DocumentFace::DocumentFace;

    const ITableCellText* GetCellText(const GridID& cell) const override;

private:
    // Made at the first question; a table's cells stay as they are while its document is open.
    mutable std::vector<CellText> mCells;
};

} // namespace host
