#pragma once

#include "sdk/base/PMTypes.h"

#include <functional>
#include <vector>

// The vertical layout of a list box's rows: row i spans from Top(i) to Top(i + 1), Top(0) being 0.0 and
// Top(CountRows()) the bottom of the list. With a uniform height a top is one product; with variable heights
// the tops are the sums of the heights above, summed once when the heights are taken and then read by index,
// so that a question about the end of a long list costs what one about its start does. Coordinates are
// plain doubles (the SDK's PMReal), so that the model needs none of the graphics headers.
class SCListBoxRowTops {
public:
    // Every one of the rows is iHeight tall.
    void UseUniformHeight(double iHeight, int32 iRowCount);
    // Row i is iHeightOf(i) tall. Every height is asked now; when one of them fails the tops stay as they
    // were.
    void UseVariableHeights(int32 iRowCount, const std::function<double(int32)>& iHeightOf);

    bool HasVariableHeights() const { return mVariable; }
    int32 CountRows() const { return mRowCount; }
    // 0 <= iRow <= CountRows().
    double Top(int32 iRow) const;
    // The first row whose bottom lies more than 1e-8 below y; CountRows() when none does (also for a y that
    // is no number).
    int32 FirstRowEndingBelow(double iY) const;

private:
    bool mVariable = false;
    int32 mRowCount = 0;
    double mUniformHeight = 0.0;
    // With variable heights: the top of every row and, last, the bottom of the list.
    std::vector<double> mTops{0.0};
};
