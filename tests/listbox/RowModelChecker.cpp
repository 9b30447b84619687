#include "tests/listbox/RowModelChecker.h"

#include "tests/listbox/FakeContent.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using ShownRow = std::pair<const PCSCListBoxContent*, int32>;

struct ExpectedRow {
    SCListBoxContentRow contentRow;
    int32 level;
};

FakeContent* AsFake(PCSCListBoxContent* iContentP) {
    return dynamic_cast<FakeContent*>(iContentP);
}

PCSCListBoxContent* ChildOf(PCSCListBoxContent* iContentP, int32 iRow, uint64 iChildKey) {
    const FakeContent* fake = AsFake(iContentP);
    const auto child = fake->children.find({iRow, iChildKey});
    return child == fake->children.end() ? nullptr : child->second;
}

// Names the contents by the order in which they first appear in the rows.
class RowNames {
public:
    std::string Of(const SCListBoxContentRow& iRow) {
        const auto found = mNumbers.emplace(iRow.contentP, static_cast<int>(mNumbers.size())).first;
        return "c" + std::to_string(found->second) + ":" + std::to_string(iRow.row);
    }

private:
    std::map<const PCSCListBoxContent*, int> mNumbers;
};

void ExpectedOrder(PCSCListBoxContent* iContentP, int32 iLevel,
                   std::map<const PCSCListBoxContent*, std::vector<int32>>& ioGroups,
                   const std::vector<SCListBoxSortSpec>& iSortKeys, std::vector<ExpectedRow>& ioRows) {
    const auto group = ioGroups.find(iContentP);
    if (group == ioGroups.end())
        return;
    std::vector<int32> rows = group->second;
    ioGroups.erase(group);
    const FakeContent* fake = AsFake(iContentP);
    const bool lastKeyDescending = !iSortKeys.empty() && iSortKeys.back().ascending == 0;
    std::sort(rows.begin(), rows.end(), [&](int32 iRowA, int32 iRowB) {
        const int32 order = fake->Order(iRowA, iRowB, iSortKeys);
        if (order != 0)
            return order < 0;
        return lastKeyDescending ? iRowA > iRowB : iRowA < iRowB;
    });
    for (int32 row : rows) {
        ioRows.push_back({{iContentP, row}, iLevel});
        for (uint64 key : fake->childKeys)
            if (PCSCListBoxContent* childP = ChildOf(iContentP, row, key))
                ExpectedOrder(childP, iLevel + 1, ioGroups, iSortKeys, ioRows);
    }
}

} // namespace

testing::AssertionResult RowModelIsConsistent(SCListBoxRowModel& ioModel,
                                              const std::vector<SCListBoxSortSpec>& iSortKeys,
                                              const std::vector<int32>& iShownRootRows) {
    RowNames names;
    std::vector<SCListBoxRow> rows;
    for (int32 index = 0; index < ioModel.CountRows(); ++index)
        rows.push_back(ioModel.GetRow(index));

    std::multiset<ShownRow> shown;
    std::multiset<ShownRow> expected;
    for (int32 row : iShownRootRows)
        expected.insert({ioModel.GetRootContent(), row});
    for (const SCListBoxRow& row : rows) {
        shown.insert({row.contentRow.contentP, row.contentRow.row});
        for (uint64 key : row.expandedChildKeys)
            if (PCSCListBoxContent* childP = ChildOf(row.contentRow.contentP, row.contentRow.row, key))
                for (int32 childRow = 0; childRow < childP->CountRows(); ++childRow)
                    expected.insert({childP, childRow});
    }
    if (shown != expected) {
        std::ostringstream message;
        message << "the rows are no permutation of the shown content rows; rows:";
        for (const SCListBoxRow& row : rows)
            message << ' ' << names.Of(row.contentRow);
        message << "; expected:";
        for (const ShownRow& row : expected)
            message << ' ' << names.Of({const_cast<PCSCListBoxContent*>(row.first), row.second});
        return testing::AssertionFailure() << message.str();
    }

    std::map<const PCSCListBoxContent*, std::vector<int32>> groups;
    for (const SCListBoxRow& row : rows)
        groups[row.contentRow.contentP].push_back(row.contentRow.row);
    std::vector<ExpectedRow> order;
    ExpectedOrder(ioModel.GetRootContent(), 0, groups, iSortKeys, order);
    bool inOrder = order.size() == rows.size();
    for (std::size_t index = 0; inOrder && index < rows.size(); ++index)
        inOrder =
            rows[index].contentRow == order[index].contentRow && rows[index].level == order[index].level;
    if (!inOrder) {
        std::ostringstream message;
        message << "the rows are out of order; rows:";
        for (const SCListBoxRow& row : rows)
            message << ' ' << names.Of(row.contentRow) << "/L" << row.level;
        message << "; expected:";
        for (const ExpectedRow& row : order)
            message << ' ' << names.Of(row.contentRow) << "/L" << row.level;
        return testing::AssertionFailure() << message.str();
    }

    std::map<const PCSCListBoxContent*, uint32> nextPositions;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SCListBoxRow& row = rows[index];
        const uint32 position = nextPositions[row.contentRow.contentP]++;
        if (row.position != position)
            return testing::AssertionFailure() << "row " << index << " (" << names.Of(row.contentRow)
                                               << ") has position " << row.position << ", not " << position;
        const auto at = static_cast<int32>(index);
        if (ioModel.FindFirst(row.contentRow) != at || ioModel.FindLast(row.contentRow) != at)
            return testing::AssertionFailure()
                   << "row " << index << " (" << names.Of(row.contentRow) << ") is found at "
                   << ioModel.FindFirst(row.contentRow) << " and " << ioModel.FindLast(row.contentRow);
    }
    for (const auto& [contentP, count] : nextPositions)
        if (ioModel.CountShownRows(contentP) != static_cast<int32>(count))
            return testing::AssertionFailure()
                   << "a content counts " << ioModel.CountShownRows(contentP) << " shown rows, not " << count;
    return testing::AssertionSuccess();
}
