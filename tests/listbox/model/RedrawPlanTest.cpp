/*
 * Checks SCListBoxRedrawPlan, which decides for each row in view whether it is redrawn whole,
 * because it was unseen before or it moved, or whether it stayed and only its cells are redrawn as
 * their states ask. A plan is built from a before-state and the row tops now. The before-state is
 * either a snapshot of the rows in view with their tops, or a change record holding only the old
 * row count and bottom. The caller then reports each row in view with SeeRow, from first to end,
 * and reads Rows, AllRowsStayed and VacatedBand.
 */
#include "listbox/model/ListBoxCellStates.h"
#include "listbox/model/SCListBoxRedrawPlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Plan = SCListBoxRedrawPlan;

// Rows 17 units tall (a row height of 18 less the shared border line).
constexpr double kHeight = 17.0;

// A content row told apart by its number alone: the plan only compares them.
SCListBoxContentRow Shows(int32 iContentRow) {
    return {nullptr, iContentRow};
}

// Every row is kHeight tall, so row r spans [17r, 17r + 17].
SCListBoxRowTops UniformTops(int32 iRowCount) {
    SCListBoxRowTops tops;
    tops.UseUniformHeight(kHeight, iRowCount);
    return tops;
}

// A before-state of the rows from iFirstRow on, each showing the content row given, at uniform tops.
Plan::Before Snapshot(int32 iFirstRow, const std::vector<int32>& iShown, int32 iRowCount) {
    Plan::Before before;
    before.firstRow = iFirstRow;
    for (std::size_t at = 0; at < iShown.size(); ++at) {
        // Tops follow from the absolute row number, so a snapshot taken from row 2 puts its first
        // row at 34, where UniformTops also has it.
        const double top = kHeight * (iFirstRow + static_cast<int32>(at));
        before.rows.push_back({Shows(iShown[at]), 0, top, top + kHeight});
    }
    // This is the bottom of all rows, not just the captured ones: Snapshot(0, {0, 1}, 4) still
    // ends at 68.
    before.listBottom = kHeight * iRowCount;
    return before;
}

Plan::Before ChangeRecord(int32 iRowCount, double iRowHeight = kHeight) {
    Plan::Before before;
    // A change record holds no rows, so rows are judged by their index against the lowest changed
    // row and the old count.
    before.fromChangeRecord = true;
    before.rowCount = iRowCount;
    before.listBottom = iRowHeight * iRowCount;
    return before;
}

struct PlanCase {
    std::string name;
    Plan::Before before;
    SCListBoxRowTops topsNow;
    // The rows in view now from this one on, showing these content rows.
    int32 first;
    std::vector<int32> shown;
    // In a change record, rows before this one are taken as unchanged, and every snapshot case
    // here passes 0.
    int32 lowestChangedRow;
    // Per row in view: U unseen before, M moved, S stayed.
    std::string redraws;
    // This is answered at construction, before any SeeRow. Here only the change record whose
    // change lies below the view gives true; the snapshot with nothing changed still gives false.
    bool allStayed;
    // The vacated band, when one is expected.
    std::vector<double> band;
};

// The string has one letter per row in Rows(), so it also checks how many rows the plan holds.
std::string RedrawsOf(const Plan& iPlan) {
    std::string redraws;
    for (const Plan::RowInView& row : iPlan.Rows())
        redraws += row.redraw == Plan::RowRedraw::kUnseen  ? 'U'
                   : row.redraw == Plan::RowRedraw::kMoved ? 'M'
                                                           : 'S';
    return redraws;
}

TEST(RedrawPlanTest, RowsInViewAreRedrawnWholeOrByCellAsTheBeforeStateSays) {
    Plan::Before withoutTops = Snapshot(0, {0, 1, 2}, 3);
    withoutTops.hasTops = false;
    // Moving a captured top changes nothing once hasTops is off: row 1 still stays, and only a
    // different content row counts as moved.
    withoutTops.rows[1].top = 100.0;
    Plan::Before variable = Snapshot(0, {0, 1, 2}, 3);
    SCListBoxRowTops tallerFirstRow;
    // Row 0 is 30 tall, so row 1 starts at 30 instead of 17, and every row's top or bottom differs
    // from the uniform before-state.
    tallerFirstRow.UseVariableHeights(3, [](int32 iRow) { return iRow == 0 ? 30.0 : kHeight; });
    // The band runs from the new bottom to the old bottom plus the border line. After 4 rows
    // ending at 68, 2 rows of 17 give [34, 69], and 101 rows of 17 against 100 of 18 give [1717,
    // 1801].
    const PlanCase cases[] = {
        {"nothing changed",
         Snapshot(0, {0, 1, 2, 3}, 4),
         UniformTops(4),
         0,
         {0, 1, 2, 3},
         0,
         "SSSS",
         false,
         {}},
        {"a row inserted moves the rows below it",
         Snapshot(0, {0, 1, 2, 3}, 4),
         UniformTops(5),
         0,
         {0, 9, 1, 2},
         0,
         "SMMM",
         false,
         {}},
        {"removed last rows leave a band down to the old bottom's border line",
         Snapshot(0, {0, 1, 2, 3}, 4),
         UniformTops(2),
         0,
         {0, 1},
         0,
         "SS",
         false,
         {34.0, 69.0}},
        {"rows the before-state did not see in view",
         Snapshot(2, {2, 3}, 4),
         UniformTops(4),
         0,
         {0, 1, 2, 3},
         0,
         "UUSS",
         false,
         {}},
        {"rows beyond the before-state's rows",
         Snapshot(0, {0, 1}, 4),
         UniformTops(4),
         0,
         {0, 1, 2},
         0,
         "SSU",
         false,
         {}},
        {"without tops only another content row moves",
         withoutTops,
         UniformTops(3),
         0,
         {0, 1, 5},
         0,
         "SSM",
         false,
         {}},
        {"a row at another top or bottom moved", variable, tallerFirstRow, 0, {0, 1, 2}, 0, "MMM", false, {}},
        {"a change record: rows before the lowest change stayed",
         ChangeRecord(10),
         UniformTops(11),
         0,
         {0, 1, 7, 2, 3},
         2,
         "SSMMM",
         false,
         {}},
        {"a change record: rows past the old count were not in the list",
         ChangeRecord(3),
         UniformTops(5),
         1,
         {1, 2, 3, 4},
         2,
         "SMUU",
         false,
         {}},
        {"a change record below the view: every row stayed",
         ChangeRecord(100),
         UniformTops(101),
         4,
         {4, 5, 6},
         100,
         "SSS",
         true,
         {}},
        {"a change record after heights changed: every row moved",
         ChangeRecord(100, 18.0),
         UniformTops(101),
         0,
         {0, 1},
         100,
         "MM",
         false,
         {1717.0, 1801.0}},
        {"a change record with variable heights now: every row moved",
         ChangeRecord(3),
         tallerFirstRow,
         0,
         {0, 1, 2},
         100,
         "MMM",
         false,
         {}},
    };
    for (const PlanCase& each : cases) {
        // The rows vector starts with a stale entry, and the expected redraw strings have one
        // letter per row seen, so that entry must not appear in Rows().
        std::vector<Plan::RowInView> rows{Plan::RowInView{}};
        const int32 end = each.first + static_cast<int32>(each.shown.size());
        // The sixth argument is the first changed row for cells, left at 0 here.
        Plan plan(each.before, each.topsNow, each.first, end, each.lowestChangedRow, 0, rows);
        EXPECT_EQ(plan.AllRowsStayed(), each.allStayed) << each.name;
        for (int32 row = each.first; row < end; ++row)
            plan.SeeRow(row, Shows(each.shown[static_cast<std::size_t>(row - each.first)]));
        EXPECT_EQ(RedrawsOf(plan), each.redraws) << each.name;
        const std::optional<Plan::Band> band = plan.VacatedBand();
        // A band is expected exactly when the case lists one, and then its top and bottom must
        // match.
        ASSERT_EQ(band.has_value(), !each.band.empty()) << each.name;
        if (band) {
            EXPECT_DOUBLE_EQ(band->top, each.band[0]) << each.name;
            EXPECT_DOUBLE_EQ(band->bottom, each.band[1]) << each.name;
        }
    }
}

TEST(RedrawPlanTest, ARowThatStayedOrMovedKeepsTheHasStateFlagOfItsBeforeState) {
    Plan::Before before = Snapshot(0, {0, 1}, 2);
    before.rows[0].hasState = 1;
    before.rows[1].hasState = 1;
    std::vector<Plan::RowInView> rows;
    const SCListBoxRowTops tops = UniformTops(3);
    Plan plan(before, tops, 0, 3, 0, 0, rows);
    plan.SeeRow(0, Shows(0));
    // Row 1 now shows content row 8 instead of 1 and so moved, yet it still takes the flag of the
    // before-state row at its index; the unseen row 2 gets 0.
    plan.SeeRow(1, Shows(8));
    plan.SeeRow(2, Shows(1));
    ASSERT_EQ(RedrawsOf(plan), "SMU");
    EXPECT_EQ(plan.Rows()[0].hasStateBefore, 1);
    EXPECT_EQ(plan.Rows()[1].hasStateBefore, 1);
    EXPECT_EQ(plan.Rows()[2].hasStateBefore, 0);
}

struct CellCase {
    uint32 state;
    int32 row;
    bool redrawn;
};

// The change starts at row 5.
TEST(RedrawPlanTest, ACellOfARowThatStayedIsRedrawnAsItsStateAsks) {
    const Plan::Before before = Snapshot(0, {}, 0);
    std::vector<Plan::RowInView> rows;
    const SCListBoxRowTops tops = UniformTops(10);
    // An empty snapshot with lowest change 0, and no row is seen: RedrawsCell is asked with only
    // the row and the cell state.
    const Plan plan(before, tops, 0, 10, 0, /*iFirstChangedRow=*/5, rows);
    // AnyChange redraws row 2, well before the change; ChangeAbove skips row 4 but redraws row 5;
    // Both redraws row 2 as AnyChange does; None leaves row 7 alone.
    const CellCase cases[] = {
        {kCellStateNone, 7, false},       {kCellStateAnyChange, 2, true}, {kCellStateChangeAbove, 4, false},
        {kCellStateChangeAbove, 5, true}, {kCellStateBoth, 2, true},
    };
    for (const CellCase& each : cases)
        EXPECT_EQ(plan.RedrawsCell(each.row, each.state), each.redrawn)
            << "state " << each.state << ", row " << each.row;
}

} // namespace
