/*
 * Checks SCListBoxRowTops, which keeps each row's top edge either as one height shared by a fixed
 * number of rows or as running sums of per-row heights read through a callback. Two helpers build
 * the two kinds. The tests compare Top, CountRows, HasVariableHeights and FirstRowEndingBelow for
 * both kinds at row edges, on empty lists, with zero or negative heights, and with a height
 * callback that throws.
 */
#include "listbox/model/SCListBoxRowTops.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Builds tops from one height for every row, so Top(n) is n times iHeight: 19 × 3 = 57.
SCListBoxRowTops Uniform(double iHeight, int32 iRowCount) {
    SCListBoxRowTops tops;
    tops.UseUniformHeight(iHeight, iRowCount);
    return tops;
}

// Passes the vector's size as the row count and reads each height with at(), so an index outside
// the vector throws instead of reading past it.
SCListBoxRowTops Variable(const std::vector<double>& iHeights) {
    SCListBoxRowTops tops;
    tops.UseVariableHeights(static_cast<int32>(iHeights.size()),
                            [&](int32 iRow) { return iHeights.at(static_cast<std::size_t>(iRow)); });
    return tops;
}

TEST(RowTopsTest, TopsAreProductsOfAUniformHeightOrSumsOfVariableOnes) {
    const SCListBoxRowTops uniform = Uniform(19.0, 100000);
    EXPECT_FALSE(uniform.HasVariableHeights());
    EXPECT_EQ(uniform.Top(0), 0.0);
    EXPECT_EQ(uniform.Top(3), 57.0);
    // Top takes the row count itself and gives the bottom of the last row: 19 × 100000 = 1900000.
    EXPECT_EQ(uniform.Top(100000), 1900000.0);

    const SCListBoxRowTops variable = Variable({10.0, 30.0, 5.0});
    EXPECT_TRUE(variable.HasVariableHeights());
    EXPECT_EQ(variable.CountRows(), 3);
    EXPECT_EQ(variable.Top(0), 0.0);
    EXPECT_EQ(variable.Top(2), 40.0);
    // Top(3), one past the last row, is the sum of all three heights: 10 + 30 + 5 = 45.
    EXPECT_EQ(variable.Top(3), 45.0);
}

struct RowAtCase {
    double y;
    int32 row;
};

// A row ends below y when its bottom lies more than 1e-8 below it: a y on a bottom edge (or within 1e-8 above
// it) belongs to the row below.
TEST(RowTopsTest, TheFirstRowEndingBelowAPointIsFoundAtEveryEdge) {
    const SCListBoxRowTops uniform = Uniform(19.0, 3);
    const SCListBoxRowTops variable = Variable({19.0, 19.0, 19.0});
    // Each case must hold for both builders, because three rows of 19 put the edges at 19, 38 and
    // 57 either way. Points above the first row give 0. Points past the last row, including
    // infinity and NaN, give the row count 3.
    const RowAtCase cases[] = {{-100.0, 0},
                               {0.0, 0},
                               {18.99, 0},
                               {19.0 - 2e-8, 0},
                               {19.0, 1},
                               {19.0 + 1e-9, 1},
                               {37.9, 1},
                               {38.0, 2},
                               {56.9, 2},
                               {57.0, 3},
                               {1e300, 3},
                               {-1e300, 0},
                               {std::numeric_limits<double>::infinity(), 3},
                               {std::numeric_limits<double>::quiet_NaN(), 3}};
    for (const RowAtCase& each : cases) {
        EXPECT_EQ(uniform.FirstRowEndingBelow(each.y), each.row) << "uniform, y " << each.y;
        EXPECT_EQ(variable.FirstRowEndingBelow(each.y), each.row) << "variable, y " << each.y;
    }
}

TEST(RowTopsTest, RowsWithoutHeightAndListsWithoutRowsEndNowhere) {
    // Zero heights put every bottom at 0. At y 0 no row ends below, so the count 5 is returned; at
    // y -1, row 0 already ends below.
    EXPECT_EQ(Uniform(0.0, 5).FirstRowEndingBelow(0.0), 5);
    EXPECT_EQ(Uniform(0.0, 5).FirstRowEndingBelow(-1.0), 0);
    // Negative heights put the bottoms at -1, -2 and so on, and none lies past -0.5, so the count
    // comes back again.
    EXPECT_EQ(Uniform(-1.0, 5).FirstRowEndingBelow(-0.5), 5);
    // With no rows, the answer is the row count 0, and Top(0) is 0.
    EXPECT_EQ(Uniform(19.0, 0).FirstRowEndingBelow(-5.0), 0);
    EXPECT_EQ(Uniform(19.0, 0).Top(0), 0.0);
    EXPECT_EQ(Variable({}).FirstRowEndingBelow(-5.0), 0);
    // The two empty rows are passed over, since only row 2's bottom at 10 ends below y 0.
    EXPECT_EQ(Variable({0.0, 0.0, 10.0}).FirstRowEndingBelow(0.0), 2);
}

TEST(RowTopsTest, AHeightThatFailsLeavesTheTopsAsTheyWere) {
    SCListBoxRowTops tops = Variable({10.0, 20.0});
    // The callback throws on the third row, after two heights have already been read.
    EXPECT_THROW(tops.UseVariableHeights(3,
                                         [](int32 iRow) -> double {
                                             if (iRow == 2)
                                                 throw std::runtime_error("no height");
                                             return 1.0;
                                         }),
                 std::runtime_error);
    // The earlier tops survive the throw: the count stays 2 and Top(2) stays 10 + 20 = 30, so a
    // rebuild that fails must not replace them.
    EXPECT_EQ(tops.CountRows(), 2);
    EXPECT_EQ(tops.Top(2), 30.0);
}

} // namespace
