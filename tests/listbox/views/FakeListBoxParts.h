/*
 * Test doubles for the list box's layout and rows. One process-wide FakeListBoxLayout holds the
 * heights, flags and ordered columns. FakeAttributes answers the attribute queries from it and
 * writes column widths back into it. FakeController shows a given number of a content's rows at a
 * fixed pitch, one unit less than the layout's row height. Both read the same instance on every
 * call, so a test's change to the layout shows in the very next query of either.
 */
#pragma once

#include "listbox/PCSCListBoxContent.h"
#include "listbox/PCSCListBoxController.h"
#include "listbox/layout/PCSCListBoxAttributes.h"
#include "sdk/base/InterfacePtr.h"

#include <cmath>
#include <utility>
#include <vector>

// The layout that every FakeAttributes answers; the rows view reads it as soon as its widget is built, so a
// test sets it before it builds one.
struct FakeListBoxLayout {
    // Also sets FakeController's pitch: rows lie rowHeight - 1.0 apart, 19.0 by default.
    PMReal rowHeight = 20.0;
    PMReal titleHeight = 18.0;
    uint32 horizontalScrollBarIndent = 1;
    uint16 hasScrollBar = 1;
    uint16 enlargedRows = 0;
    uint16 enlargedTitles = 0;
    uint16 stretchLastColumn = 0;
    PMReal minColumnWidth = 10.0;
    // Visible columns in order: ID and width, which either enlarged mode shows 1.41 times wider.
    std::vector<std::pair<uint64, PMReal>> columns{{1, 40.0}, {2, 60.0}};
};

// A function-local static, built on first use and shared by every test in the process; nothing
// here resets it, so a test that changes it leaves the change for the next.
inline FakeListBoxLayout& TheFakeListBoxLayout() {
    static FakeListBoxLayout layout;
    return layout;
}

// The list box's attributes reduced to the layout above.
class FakeAttributes : public PCSCListBoxAttributes {
public:
    using PCSCListBoxAttributes::PCSCListBoxAttributes;

    // The row argument is ignored: every title has the same height.
    PMReal& GetTitleHeight(PMReal& oHeight, int16) override {
        return oHeight = TheFakeListBoxLayout().titleHeight;
    }
    PMReal& GetTitleStripRightInset(PMReal& oValue) override { return oValue = 0.0; }
    PMReal& GetTitleStripExtraHeight(PMReal& oValue) override { return oValue = 0.0; }
    uint16 IsEnlargedRows() override { return TheFakeListBoxLayout().enlargedRows; }
    uint16 IsEnlargedTitles() override { return TheFakeListBoxLayout().enlargedTitles; }
    PMReal& GetRowHeight(PMReal& oHeight, int16) override {
        return oHeight = TheFakeListBoxLayout().rowHeight;
    }
    uint32 GetHorizontalScrollBarIndent() override {
        return TheFakeListBoxLayout().horizontalScrollBarIndent;
    }
    uint16 HasScrollBar() override { return TheFakeListBoxLayout().hasScrollBar; }
    uint16 IsLastColumnStretched() override { return TheFakeListBoxLayout().stretchLastColumn; }
    // Row heights are always fixed.
    uint16 HasVariableRowHeights() override { return 0; }
    // Cleared first, so a reused vector ends up holding only the layout's IDs, in the layout's
    // order.
    void GetVisibleColumnIDs(std::vector<uint64>* oColumnIDs) override {
        oColumnIDs->clear();
        for (const auto& column : TheFakeListBoxLayout().columns)
            oColumnIDs->push_back(column.first);
    }
    // Each column is counted at its scaled width plus a 1.0 line after it. The defaults give 40 +
    // 1 + 60 + 1 = 102.0; with an enlarged mode, 56.4 + 1 + 84.6 + 1 = 143.0.
    PMReal& GetTotalWidth(PMReal& oWidth) override {
        oWidth = 0.0;
        for (const auto& column : TheFakeListBoxLayout().columns)
            oWidth += column.second * WidthFactor(1) + 1.0;
        return oWidth;
    }
    // An ID not in the layout gives 0.0; if an ID appears twice, the last match wins.
    PMReal& GetColumnWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) override {
        oWidth = 0.0;
        for (const auto& column : TheFakeListBoxLayout().columns)
            if (column.first == iColumnID)
                oWidth = column.second * WidthFactor(iScaled);
        return oWidth;
    }
    // Every column shares one minimum, scaled like the widths.
    PMReal& GetColumnMinWidth(PMReal& oWidth, uint64, int16 iScaled) override {
        return oWidth = TheFakeListBoxLayout().minColumnWidth * WidthFactor(iScaled);
    }
    // Stores the width unscaled, so a scaled get after a scaled set returns the width given:
    // enlarged, 141.0 is stored as 100.0. Returns 1 even when no column has the ID.
    uint16 SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) override {
        for (auto& column : TheFakeListBoxLayout().columns)
            if (column.first == iColumnID)
                column.second = iWidth / WidthFactor(iScaled);
        return 1;
    }

private:
    // 1.41 only for a scaled query while either enlarged mode is on; otherwise 1.0.
    static PMReal WidthFactor(int16 iScaled) {
        const FakeListBoxLayout& layout = TheFakeListBoxLayout();
        return iScaled != 0 && (layout.enlargedRows != 0 || layout.enlargedTitles != 0) ? 1.41 : 1.0;
    }
};

// A controller that shows the rows it is given, at the content's heights, with the geometry of fixed
// heights: row i at i times the pitch.
class FakeController : public PCSCListBoxController {
public:
    using PCSCListBoxController::PCSCListBoxController;

    // Shows rows 0 to iCount - 1 of the content (null forgets it).
    void ShowRows(PCSCListBoxContent* iContentP, int32 iCount) {
        // A null content gives no rows, whatever iCount is.
        mContent = iContentP;
        // assign replaces every earlier row, so any selection, enablement or expansion a test set
        // on them is gone.
        mRows.assign(static_cast<size_t>(iContentP != nullptr ? iCount : 0), SCListBoxRow{});
        for (int32 row = 0; row < static_cast<int32>(mRows.size()); ++row) {
            // Shown row i is row i of the content.
            mRows[static_cast<size_t>(row)].contentRow = {iContentP, row};
            mRows[static_cast<size_t>(row)].enabled = 1;
        }
    }
    // An unchecked index, for tests to change a row's state; GetRow uses at(), which throws when
    // out of range.
    SCListBoxRow& Row(int32 iRow) { return mRows[static_cast<size_t>(iRow)]; }

    int32 CountRows() override { return static_cast<int32>(mRows.size()); }
    bool HasContent() override { return mContent != nullptr; }
    PCSCListBoxContent* GetContent() override { return mContent; }
    const SCListBoxRow& GetRow(int32 iRow) override { return mRows.at(static_cast<size_t>(iRow)); }
    // Starts at 0.0, which is also the answer for a row without content.
    PMReal& GetRowHeight(PMReal& oHeight, int32 iRow) override {
        oHeight = 0.0;
        const SCListBoxContentRow& shown = GetRow(iRow).contentRow;
        return shown.contentP != nullptr ? shown.contentP->GetRowHeight(oHeight, this, shown.row) : oHeight;
    }
    // Ignores the content's heights: with rowHeight 20.0, row 3 starts at 57.0.
    PMReal& GetRowTop(PMReal& oTop, int32 iRow) override { return oTop = iRow * Pitch(); }
    int32 FindFirstRowEndingBelow(PMReal iY) override {
        // The 1e-8 keeps a y exactly on a row boundary from rounding down to the row before: with
        // pitch 19.0, y 38.0 gives row 2.
        const auto first = static_cast<int32>(std::floor((iY + 1e-8) / Pitch()));
        // Clamped to 0 through CountRows: y -5.0 gives 0, and a y below five rows gives 5.
        return first < 0 ? 0 : (first > CountRows() ? CountRows() : first);
    }
    uint16 IsRowEnabled(int32 iRow) override { return GetRow(iRow).enabled; }
    uint16 IsRowSelected(int32 iRow) override { return GetRow(iRow).selected; }
    bool16 IsChildContentExpanded(int32 iRow, uint64 iChildKey) override {
        for (uint64 key : GetRow(iRow).expandedChildKeys)
            if (key == iChildKey)
                return kTrue;
        return kFalse;
    }

private:
    static PMReal Pitch() { return TheFakeListBoxLayout().rowHeight - 1.0; }

    PCSCListBoxContent* mContent = nullptr;
    std::vector<SCListBoxRow> mRows;
};
