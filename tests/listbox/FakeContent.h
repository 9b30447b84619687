#pragma once

#include "framework/text/KeyStrings.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/SCListBoxSortKey.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A content of sortable rows: column kTextColumn sorts by the row's text, kNumberColumn by its number, any
// other column compares equal. Rows offer the child contents set for them, under the keys of childKeys in
// that order. Compare calls are counted; onCompare, when set, runs at each one first (to fail, to leave a
// host error pending or to change the rows), and answer, when set, answers in place of the values.
// For the list box's redraw and geometry: cellStates answers GetCellState per (row, column) ({has-state,
// state}, else none), rowHeights each row's height (the list box's default while empty), GetCellText
// "<text>:<visible column>", and IsColumnTextClipped whether the visible column is in clippedColumns.
// onAboutToSelect, when set, is the selection hook: it may name another row or change the rows.
class FakeContent : public PCSCListBoxContent {
public:
    static constexpr uint64 kTextColumn = 10;
    static constexpr uint64 kNumberColumn = 11;

    struct Value {
        std::string text;
        int64 number = 0;
    };

    explicit FakeContent(std::vector<Value> iValues = {}, const PMString& iName = PMString())
        : PCSCListBoxContent(iName), values(std::move(iValues)) {}

    // Three-way under the keys, without counting: what Compare answers.
    int32 Order(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) const {
        for (const SCListBoxSortSpec& key : iSortKeys) {
            const Value& a = values.at(static_cast<std::size_t>(iRow1));
            const Value& b = values.at(static_cast<std::size_t>(iRow2));
            int32 order = 0;
            if (key.columnID == kTextColumn)
                order = a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
            else if (key.columnID == kNumberColumn)
                order = a.number < b.number ? -1 : (a.number == b.number ? 0 : 1);
            if (order != 0)
                return key.ascending ? order : -order;
        }
        return 0;
    }

    void SetChild(int32 iRow, uint64 iChildKey, PCSCListBoxContent* iChildP) {
        children[{iRow, iChildKey}] = iChildP;
    }

    int32 Compare(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) override {
        ++compareCalls;
        if (onCompare)
            onCompare(iRow1, iRow2, iSortKeys);
        return answer ? answer(iRow1, iRow2) : Order(iRow1, iRow2, iSortKeys);
    }
    int32 CountRows() override { return static_cast<int32>(values.size()); }
    void DrawCell(IGraphicsContext*, const PMRect&, int32, uint64, uint16, uint16, uint16, uint8,
                  ISCListBoxController*, IListBoxUtils*) override {}
    PCSCListBoxContent* GetChildContent(int32 iRow, uint64 iChildKey) override {
        if (onGetChildContent)
            onGetChildContent(iRow);
        const auto child = children.find({iRow, iChildKey});
        return child == children.end() ? nullptr : child->second;
    }
    void GetChildContents(int32, ISCListBoxController*,
                          std::vector<SCListBoxChildContentInfo>* oChildren) override {
        oChildren->clear();
        for (uint64 key : childKeys)
            oChildren->push_back({0, key, 0, 0.0});
    }

    void GetCellState(int32 iRow, uint64 iColumnID, ISCListBoxController*, uint16* oHasState,
                      uint32* oState) override {
        cellStatesAsked.emplace_back(iRow, iColumnID);
        const auto state = cellStates.find({iRow, iColumnID});
        if (oHasState)
            *oHasState = state == cellStates.end() ? 0 : state->second.first;
        if (oState)
            *oState = state == cellStates.end() ? 0 : state->second.second;
    }
    PMReal& GetRowHeight(PMReal& oHeight, ISCListBoxController* iControllerP, int32 iRow) override {
        ++rowHeightCalls;
        if (rowHeights.empty())
            return PCSCListBoxContent::GetRowHeight(oHeight, iControllerP, iRow);
        oHeight = rowHeights.at(static_cast<std::size_t>(iRow));
        return oHeight;
    }
    PMString& GetCellText(PMString& oText, int32 iRow, int32 iVisibleColumn) override {
        oText = MakeUntranslatable(
            (values.at(static_cast<std::size_t>(iRow)).text + ":" + std::to_string(iVisibleColumn)).c_str());
        return oText;
    }
    bool IsColumnTextClipped(int32 iVisibleColumn) override {
        return clippedColumns.count(iVisibleColumn) != 0;
    }
    void AboutToSelectRow(SCListBoxContentRow* ioRow) override {
        if (onAboutToSelect)
            onAboutToSelect(ioRow);
    }
    uint8 TrackCell(uint32 iMode, IControlView*, const PMPoint*, PMRect*, SCListBoxContentRow* ioRow,
                    uint64 iColumnID) override {
        return onTrackCell ? onTrackCell(iMode, *ioRow, iColumnID) : 0;
    }

    std::vector<Value> values;
    std::vector<uint64> childKeys;
    std::map<std::pair<int32, uint64>, PCSCListBoxContent*> children;
    int compareCalls = 0;
    std::function<void(int32, int32, const std::vector<SCListBoxSortSpec>&)> onCompare;
    std::function<int32(int32, int32)> answer;
    std::function<void(int32)> onGetChildContent;
    std::map<std::pair<int32, uint64>, std::pair<uint16, uint32>> cellStates;
    // (row, column) of every GetCellState, in the order asked.
    std::vector<std::pair<int32, uint64>> cellStatesAsked;
    std::vector<PMReal> rowHeights;
    int rowHeightCalls = 0;
    std::set<int32> clippedColumns;
    std::function<void(SCListBoxContentRow*)> onAboutToSelect;
    // Answers whether the content tracks the gesture on the cell itself.
    std::function<uint8(uint32, const SCListBoxContentRow&, uint64)> onTrackCell;
};
