/*
 * Checks a row model's or a list box controller's rows against expectations rebuilt from
 * FakeContent children and sort keys, without the model's code. Both entry points copy the rows
 * and wrap the reader's look-ups in a CheckedRows, then call RowsAreConsistent. RowsAreConsistent
 * checks in a fixed order: that the rows are the shown content rows, their order and levels,
 * positions and find results, the selected rows, and last the shown-row counts. It stops at the
 * first failure and answers it with a message that names contents through RowNames.
 */
#include "tests/listbox/RowModelChecker.h"

#include "listbox/ISCListBoxController.h"
#include "tests/listbox/FakeContent.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

using ShownRow = std::pair<const PCSCListBoxContent*, int32>;

// One row as ExpectedOrder lists it: which content row, and at what depth below the root.
struct ExpectedRow {
    SCListBoxContentRow contentRow;
    int32 level;
};

// Null for any content that is not a FakeContent; callers then order its rows by its own Compare
// and give it no children.
FakeContent* AsFake(PCSCListBoxContent* iContentP) {
    return dynamic_cast<FakeContent*>(iContentP);
}

// A content other than a FakeContent (a client's own, such as the notes panel's) has no children here.
PCSCListBoxContent* ChildOf(PCSCListBoxContent* iContentP, int32 iRow, uint64 iChildKey) {
    // Children are keyed by the pair (parent row, child key); any pair without an entry has no
    // child.
    const FakeContent* fake = AsFake(iContentP);
    if (!fake)
        return nullptr;
    const auto child = fake->children.find({iRow, iChildKey});
    return child == fake->children.end() ? nullptr : child->second;
}

// Names the contents by the order in which they first appear in the rows.
class RowNames {
public:
    // emplace keeps a number already given, so the first content met prints as c0 and the next as
    // c1; row 3 of the second prints "c1:3".
    std::string Of(const SCListBoxContentRow& iRow) {
        const auto found = mNumbers.emplace(iRow.contentP, static_cast<int>(mNumbers.size())).first;
        return "c" + std::to_string(found->second) + ":" + std::to_string(iRow.row);
    }

private:
    std::map<const PCSCListBoxContent*, int> mNumbers;
};

// Appends the content's shown rows in key order, each followed by its children, recursing one
// level deeper. A content's group is erased from ioGroups when used, so a content reached twice is
// listed once, and a content with no shown rows adds nothing.
void ExpectedOrder(PCSCListBoxContent* iContentP, int32 iLevel,
                   std::map<const PCSCListBoxContent*, std::vector<int32>>& ioGroups,
                   const std::vector<SCListBoxSortSpec>& iSortKeys, std::vector<ExpectedRow>& ioRows) {
    const auto group = ioGroups.find(iContentP);
    if (group == ioGroups.end())
        return;
    std::vector<int32> rows = group->second;
    ioGroups.erase(group);
    const FakeContent* fake = AsFake(iContentP);
    // Rows that compare equal fall back to their row numbers. For example, equal rows 4 and 2 come
    // out as 2, 4 when the last key ascends and as 4, 2 when it descends.
    const bool lastKeyDescending = !iSortKeys.empty() && iSortKeys.back().ascending == 0;
    // A client's own content is ordered by its own answers.
    std::sort(rows.begin(), rows.end(), [&](int32 iRowA, int32 iRowB) {
        const int32 order =
            fake ? fake->Order(iRowA, iRowB, iSortKeys) : iContentP->Compare(iRowA, iRowB, iSortKeys);
        if (order != 0)
            return order < 0;
        return lastKeyDescending ? iRowA > iRowB : iRowA < iRowB;
    });
    // Children follow their parent row in the order of the fake's childKeys; a child shows up only
    // if some row of it is shown, since ExpectedOrder returns when its group is missing.
    for (int32 row : rows) {
        ioRows.push_back({{iContentP, row}, iLevel});
        if (fake)
            for (uint64 key : fake->childKeys)
                if (PCSCListBoxContent* childP = ChildOf(iContentP, row, key))
                    ExpectedOrder(childP, iLevel + 1, ioGroups, iSortKeys, ioRows);
    }
}

// The rows as a reader sees them, and the look-ups it offers (findLast and countShownRows may be empty).
struct CheckedRows {
    std::vector<SCListBoxRow> rows;
    PCSCListBoxContent* rootP = nullptr;
    std::function<std::vector<int32>()> selectedRows;
    std::function<int32(const SCListBoxContentRow&)> findFirst;
    std::function<int32(const SCListBoxContentRow&)> findLast;
    std::function<int32(const PCSCListBoxContent*)> countShownRows;
};

// The checks run in order, and each assumes the ones before passed. For example, the order check
// only runs once the rows are known to be exactly the shown content rows.
testing::AssertionResult RowsAreConsistent(const CheckedRows& iChecked,
                                           const std::vector<SCListBoxSortSpec>& iSortKeys,
                                           const std::vector<int32>& iShownRootRows) {
    RowNames names;
    const std::vector<SCListBoxRow>& rows = iChecked.rows;

    // Multisets count duplicates, so a row shown twice or not at all makes a difference. Expected
    // holds the given root rows plus every row of each child under an expanded key of a shown row.
    std::multiset<ShownRow> shown;
    std::multiset<ShownRow> expected;
    for (int32 row : iShownRootRows)
        expected.insert({iChecked.rootP, row});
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

    // Groups the shown row numbers by content; ExpectedOrder uses up these groups while it walks
    // down from the root.
    std::map<const PCSCListBoxContent*, std::vector<int32>> groups;
    for (const SCListBoxRow& row : rows)
        groups[row.contentRow.contentP].push_back(row.contentRow.row);
    std::vector<ExpectedRow> order;
    ExpectedOrder(iChecked.rootP, 0, groups, iSortKeys, order);
    // A length mismatch means some shown rows belong to contents not reachable from the root
    // through expanded children.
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

    // The nth row of a content in list order must carry position n; the map ends up holding each
    // content's shown-row count, which the last check reuses.
    std::map<const PCSCListBoxContent*, uint32> nextPositions;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SCListBoxRow& row = rows[index];
        const uint32 position = nextPositions[row.contentRow.contentP]++;
        if (row.position != position)
            return testing::AssertionFailure() << "row " << index << " (" << names.Of(row.contentRow)
                                               << ") has position " << row.position << ", not " << position;
        const auto at = static_cast<int32>(index);
        const int32 first = iChecked.findFirst(row.contentRow);
        // Without findLast, last is taken to be the row's own index, so only findFirst is checked.
        // A content row listed twice fails either way, since each row must be found exactly where
        // it stands.
        const int32 last = iChecked.findLast ? iChecked.findLast(row.contentRow) : at;
        if (first != at || last != at)
            return testing::AssertionFailure() << "row " << index << " (" << names.Of(row.contentRow)
                                               << ") is found at " << first << " and " << last;
    }
    std::vector<int32> selected;
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].selected != 0)
            selected.push_back(static_cast<int32>(index));
    if (iChecked.selectedRows() != selected)
        return testing::AssertionFailure()
               << "the selected rows found are not the " << selected.size() << " rows whose flag is set";
    // Only asked when the reader offers countShownRows. Contents with no shown rows are absent
    // from nextPositions and go unchecked.
    if (iChecked.countShownRows)
        for (const auto& [contentP, count] : nextPositions)
            if (iChecked.countShownRows(contentP) != static_cast<int32>(count))
                return testing::AssertionFailure() << "a content counts " << iChecked.countShownRows(contentP)
                                                   << " shown rows, not " << count;
    return testing::AssertionSuccess();
}

} // namespace

// The look-up lambdas capture ioModel by reference and are only called within RowsAreConsistent,
// while the model is alive.
testing::AssertionResult RowModelIsConsistent(SCListBoxRowModel& ioModel,
                                              const std::vector<SCListBoxSortSpec>& iSortKeys,
                                              const std::vector<int32>& iShownRootRows) {
    CheckedRows checked;
    for (int32 index = 0; index < ioModel.CountRows(); ++index)
        checked.rows.push_back(ioModel.GetRow(index));
    checked.rootP = ioModel.GetRootContent();
    checked.selectedRows = [&] { return ioModel.SelectedRows(); };
    checked.findFirst = [&](const SCListBoxContentRow& iRow) { return ioModel.FindFirst(iRow); };
    checked.findLast = [&](const SCListBoxContentRow& iRow) { return ioModel.FindLast(iRow); };
    checked.countShownRows = [&](const PCSCListBoxContent* iContentP) {
        return ioModel.CountShownRows(iContentP);
    };
    return RowsAreConsistent(checked, iSortKeys, iShownRootRows);
}

// Leaves findLast and countShownRows empty, so only FindContentRow and GetSelectedRows are checked
// beyond the rows themselves.
testing::AssertionResult ListBoxRowsAreConsistent(ISCListBoxController& ioController,
                                                  const std::vector<SCListBoxSortSpec>& iSortKeys,
                                                  const std::vector<int32>& iShownRootRows) {
    CheckedRows checked;
    for (int32 index = 0; index < ioController.CountRows(); ++index)
        checked.rows.push_back(ioController.GetRow(index));
    checked.rootP = ioController.GetContent();
    checked.selectedRows = [&] {
        std::vector<int32> selected;
        ioController.GetSelectedRows(&selected);
        return selected;
    };
    checked.findFirst = [&](const SCListBoxContentRow& iRow) { return ioController.FindContentRow(iRow); };
    return RowsAreConsistent(checked, iSortKeys, iShownRootRows);
}
