#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/table/CellIterator.h"

class ITableCellText;

// The host's own interface of a table (on kTableBoss): its cells and their texts.
class ITableModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{44};

    virtual int32 GetRowCount() const = 0;
    virtual int32 GetColumnCount() const = 0;
    // The cells in the model's order: rows from the top, each from the left.
    virtual int32 GetCellCount() const = 0;
    virtual GridID GetNthCell(int32 index) const = 0;
    CellIterator<ITableModel> begin() const { return {this, 0}; }
    CellIterator<ITableModel> end() const { return {this, GetCellCount()}; }

    // The accessor of the cells' texts (ITableTextAccess), with a reference added; null when the table
    // keeps no text.
    virtual IPMUnknown* QueryCellTextAccess() const = 0;
};

// The host's own interface of a table (on kTableBoss): the texts of its cells.
class ITableTextAccess : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{45};

    // The text of a cell, owned by the table (valid while the caller holds the table); null for a cell
    // outside the table.
    virtual const ITableCellText* GetCellText(const GridID& cell) const = 0;
};
