/*
 * Builds the byte image of a stored list-box layout for tests, field by field, apart from the code
 * that reads it. StoredLayout and StoredColumn hold each field with a default.
 * StoredFormWriter::Write streams them in a fixed order into a MemoryStream and answers its bytes.
 * The legacy flag changes three things: column IDs shrink to their low 32 bits, titles use the
 * platform form instead of PMString, and the trailing changed flag is left out. count and
 * damagedTitleCount let a test write a layout whose parts disagree.
 */
#pragma once

#include "framework/widgets/CellAlignment.h"
#include "listbox/model/ListBoxColumnID.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/text/TextStreamForms.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"

#include <optional>
#include <string>
#include <vector>

// The stored form written value by value, apart from the code that reads it.
struct StoredColumn {
    uint64 columnID = 1;
    std::string title = "";
    int32 position = 1;
    double width = 50.0;
    double minWidth = 10.0;
    uint16 scalable = 1;
    uint32 iconID = 0;
    uint32 iconPlugIn = 0;
    PMRect iconRect = kEmptyRect;
    uint16 hasTitle = 1;
    int16 alignment = kAlignLeft;
    int16 priority = 0;
    uint16 ascending = 1;
    // Written in place of the title: a count without its text.
    std::optional<int32> damagedTitleCount = std::nullopt;
};

struct StoredLayout {
    bool legacy = false;
    double titleHeight = 18.0;
    uint16 enlargedTitles = 0;
    double titleStripRightInset = 0.0;
    double rowHeight = 16.0;
    uint16 enlargedRows = 0;
    uint32 horizontalScrollBarIndent = 0;
    uint16 scrollBar = 1;
    uint16 rowDragEnabled = 0;
    uint16 multipleSelection = 0;
    int32 maxSelectionCount = -4;
    uint16 stretchLastColumn = 1;
    uint16 selectionEnabled = 1;
    uint16 variableRowHeights = 0;
    uint64 storedColumnID = kInvalidColumnID;
    double sortMarkOffsetX = 0.0;
    double sortMarkOffsetY = 0.0;
    uint32 titleStyle = 1;
    // The number of the columns unless given.
    std::optional<int32> count = std::nullopt;
    std::vector<StoredColumn> columns = {};
    // Not in legacy layouts.
    uint16 changed = 0;
};

class StoredFormWriter {
public:
    // Sets mLegacy first because ColumnID and Column read it. mStream is never reset here, so a
    // second Write on the same writer would write after the first layout's bytes.
    std::vector<uint8> Write(const StoredLayout& iLayout) {
        mLegacy = iLayout.legacy;
        // The legacy marker is the first value, so a reader can tell the form before reading
        // anything else.
        Flag(iLayout.legacy ? kTrue : kFalse);
        Real(iLayout.titleHeight);
        Flag(iLayout.enlargedTitles);
        Real(iLayout.titleStripRightInset);
        Real(iLayout.rowHeight);
        Flag(iLayout.enlargedRows);
        Int32(static_cast<int32>(iLayout.horizontalScrollBarIndent));
        Flag(iLayout.scrollBar);
        Flag(iLayout.rowDragEnabled);
        Flag(iLayout.multipleSelection);
        Int32(iLayout.maxSelectionCount);
        Flag(iLayout.stretchLastColumn);
        Flag(iLayout.selectionEnabled);
        Flag(iLayout.variableRowHeights);
        ColumnID(iLayout.storedColumnID);
        Real(iLayout.sortMarkOffsetX);
        Real(iLayout.sortMarkOffsetY);
        Int32(static_cast<int32>(iLayout.titleStyle));
        // Defaults to the number of columns given. An explicit count that differs makes the stored
        // count disagree with the columns that follow.
        Int32(iLayout.count.value_or(static_cast<int32>(iLayout.columns.size())));
        for (const StoredColumn& column : iLayout.columns)
            Column(column);
        // Legacy layouts end after the columns; all others end with the changed flag.
        if (!iLayout.legacy)
            Flag(iLayout.changed);
        return mStream.Bytes();
    }

private:
    // Flags are held as uint16 but written as bools through XferBool.
    void Flag(uint16 iValue) { mStream.XferBool(iValue); }
    void Int16(int16 iValue) { mStream.XferInt16(iValue); }
    void Int32(int32 iValue) { mStream.XferInt32(iValue); }
    void Real(double iValue) { mStream.XferReal(iValue); }
    // Non-legacy writes the high 32 bits and then the low ones; legacy writes only the low ones.
    // For example, 0x100000002 becomes 1, 2, or just 2 in a legacy layout.
    void ColumnID(uint64 iColumnID) {
        if (!mLegacy)
            Int32(static_cast<int32>(iColumnID >> 32));
        Int32(static_cast<int32>(iColumnID));
    }
    void Column(const StoredColumn& iColumn) {
        ColumnID(iColumn.columnID);
        // A damaged title writes a bare count where the title would stand, and no text follows.
        if (iColumn.damagedTitleCount) {
            Int32(*iColumn.damagedTitleCount);
        } else if (mLegacy) {
            host::WritePlatformForm(mStream, iColumn.title);
        } else {
            PMString title(iColumn.title.c_str());
            title.ReadWrite(&mStream);
        }
        Int32(iColumn.position);
        Real(iColumn.width);
        Real(iColumn.minWidth);
        Flag(iColumn.scalable);
        Int32(static_cast<int32>(iColumn.iconID));
        Int32(static_cast<int32>(iColumn.iconPlugIn));
        // The icon rectangle is written as four reals: left, top, right, bottom.
        for (double edge : {iColumn.iconRect.Left(), iColumn.iconRect.Top(), iColumn.iconRect.Right(),
                            iColumn.iconRect.Bottom()})
            Real(edge);
        Flag(iColumn.hasTitle);
        Int16(iColumn.alignment);
        Int16(iColumn.priority);
        Flag(iColumn.ascending);
    }

    bool mLegacy = false;
    host::MemoryStream mStream;
};
