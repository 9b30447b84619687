/*
 * Checks how column widths become horizontal spans for one row of a list box. EdgesOfWidths
 * appends columns to an SCListBoxColumnEdges from a row's left edge, and each test reads back
 * spans, the column under an x, and lookups by ID. The expected numbers follow one rule: each
 * column after the first starts one unit past the previous one's right, that unit being the border
 * line between them.
 */
#include "listbox/model/SCListBoxColumnEdges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SCListBoxColumnEdges EdgesOfWidths(const std::vector<double>& iWidths, double iRowLeft = 0.0) {
    SCListBoxColumnEdges edges(iRowLeft);
    // IDs run from 100 in append order, so column 1 has ID 101, which the lookup test relies on.
    uint64 columnID = 100;
    for (const double width : iWidths)
        edges.Append(columnID++, width);
    return edges;
}

struct SpanCase {
    std::string name;
    std::vector<double> widths;
    double rowLeft;
    int32 column;
    // Left is the previous cell's right plus 1, or the row's left for the first column, and right
    // is left plus the width: widths 60 then 107 give [0, 60] and [61, 168], and a 10 row left
    // shifts them to [71, 178].
    SCListBoxColumnEdges::Span cell;
    // The cell widened by one unit to the left to take the border line before it, so [61, 168]
    // becomes [60, 168] and the first column's span starts at -1.
    SCListBoxColumnEdges::Span cellInWholeRow;
    // The cell less one unit on the right, so [61, 168] becomes [61, 167].
    SCListBoxColumnEdges::Span hit;
};

TEST(ColumnEdgesTest, WidthsGiveTheSpansOfCellsOfWholeRowsAndOfHits) {
    const SpanCase cases[] = {
        {"the first column starts at the row's left",
         {60.0, 107.0},
         0.0,
         0,
         {0.0, 60.0},
         {-1.0, 60.0},
         {0.0, 59.0}},
        {"the next starts one line further right",
         {60.0, 107.0},
         0.0,
         1,
         {61.0, 168.0},
         {60.0, 168.0},
         {61.0, 167.0}},
        {"a row that starts elsewhere moves every span",
         {60.0, 107.0},
         10.0,
         1,
         {71.0, 178.0},
         {70.0, 178.0},
         {71.0, 177.0}},
        {"scaled widths are not rounded",
         {10.5, 20.25, 5.0},
         0.0,
         2,
         {32.75, 37.75},
         {31.75, 37.75},
         {32.75, 36.75}},
        {"a column of width 0 still takes its line", {0.0, 8.0}, 0.0, 1, {1.0, 9.0}, {0.0, 9.0}, {1.0, 8.0}},
    };
    // Each case checks all three spans of one column, so a change to the shared edge arithmetic
    // shows in every one of them.
    for (const SpanCase& each : cases) {
        const SCListBoxColumnEdges edges = EdgesOfWidths(each.widths, each.rowLeft);
        const SCListBoxColumnEdges::Span cell = edges.CellSpan(each.column);
        const SCListBoxColumnEdges::Span whole = edges.CellSpanInWholeRow(each.column);
        const SCListBoxColumnEdges::Span hit = edges.HitSpan(each.column);
        EXPECT_DOUBLE_EQ(cell.left, each.cell.left) << each.name;
        EXPECT_DOUBLE_EQ(cell.right, each.cell.right) << each.name;
        EXPECT_DOUBLE_EQ(whole.left, each.cellInWholeRow.left) << each.name;
        EXPECT_DOUBLE_EQ(whole.right, each.cellInWholeRow.right) << each.name;
        EXPECT_DOUBLE_EQ(hit.left, each.hit.left) << each.name;
        EXPECT_DOUBLE_EQ(hit.right, each.hit.right) << each.name;
    }
}

struct ColumnAtCase {
    std::string name;
    double x;
    // Under the tip's rule and under the hit test's.
    int32 column;
    // -1 where the x lies in no hit span. The tip rule instead clamps to the first or last column,
    // and it gives a column up to the next one's left edge less a small tolerance.
    int32 hit;
};

// Columns 60 and 107 wide: cells [0, 60] and [61, 168], hit spans [0, 59) and [61, 167).
TEST(ColumnEdgesTest, AnXFindsItsColumnForTipsAndForHits) {
    const SCListBoxColumnEdges edges = EdgesOfWidths({60.0, 107.0});
    const ColumnAtCase cases[] = {
        {"left of every column", -5.0, 0, -1},
        {"the first column's left edge", 0.0, 0, 0},
        {"inside the first", 30.0, 0, 0},
        {"the first cell's last unit is no hit", 59.5, 0, -1},
        {"the line after the first column is the first's tip", 60.5, 0, -1},
        {"within the tolerance left of the next column is the next's tip", 61.0 - 1e-9, 1, -1},
        {"the second column's left edge", 61.0, 1, 1},
        {"inside the second", 100.0, 1, 1},
        {"the second cell's last unit", 167.0, 1, -1},
        {"beside every column is the last's tip", 500.0, 1, -1},
    };
    for (const ColumnAtCase& each : cases) {
        EXPECT_EQ(edges.ColumnAt(each.x), each.column) << each.name;
        EXPECT_EQ(edges.ColumnHitAt(each.x), each.hit) << each.name;
    }
}

TEST(ColumnEdgesTest, ColumnsAreFoundByIDAndNoColumnsFindNothing) {
    const SCListBoxColumnEdges edges = EdgesOfWidths({60.0, 107.0});
    EXPECT_EQ(edges.Count(), 2);
    EXPECT_EQ(edges.IndexOf(101), 1);
    EXPECT_EQ(edges.ColumnID(1), 101u);
    EXPECT_EQ(edges.IndexOf(7), -1);

    // A default-built edges holds no columns, and both searches then answer -1 rather than column
    // 0.
    const SCListBoxColumnEdges none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.ColumnAt(10.0), -1);
    EXPECT_EQ(none.ColumnHitAt(10.0), -1);
}

} // namespace
