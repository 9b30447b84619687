/*
 * Keeps the tops of a list's rows, as one height times the row or as running sums of the heights,
 * and finds the row under a y by binary search over the sums or by dividing by the height.
 */
#include "listbox/model/SCListBoxRowTops.h"

#include "listbox/model/CoordinateTolerance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

void SCListBoxRowTops::UseUniformHeight(double iHeight, int32 iRowCount) {
    mVariable = false;
    mRowCount = iRowCount;
    mUniformHeight = iHeight;
    mTops.assign(1, 0.0);
}

void SCListBoxRowTops::UseVariableHeights(int32 iRowCount, const std::function<double(int32)>& iHeightOf) {
    // Summed into a local vector and moved in only at the end, so a height that throws leaves the
    // old tops in place.
    std::vector<double> tops;
    tops.reserve(static_cast<std::size_t>(iRowCount) + 1);
    tops.push_back(0.0);
    for (int32 row = 0; row < iRowCount; ++row)
        tops.push_back(tops.back() + iHeightOf(row));
    mVariable = true;
    mRowCount = iRowCount;
    mTops = std::move(tops);
}

double SCListBoxRowTops::Top(int32 iRow) const {
    return mVariable ? mTops[static_cast<std::size_t>(iRow)] : mUniformHeight * iRow;
}

int32 SCListBoxRowTops::FirstRowEndingBelow(double iY) const {
    if (std::isnan(iY))
        return mRowCount;
    const double limit = iY + kCoordinateTolerance;
    if (mVariable)
        return static_cast<int32>(std::upper_bound(mTops.begin() + 1, mTops.end(), limit) -
                                  (mTops.begin() + 1));
    if (!(mUniformHeight > 0.0))
        // Every bottom is at most the first one.
        return mRowCount > 0 && mUniformHeight > limit ? 0 : mRowCount;
    // The quotient finds the row but for rounding; the bottoms themselves decide.
    const double quotient = std::floor(limit / mUniformHeight);
    // Clamping before the cast keeps a huge or infinite quotient from overflowing int32, and the
    // loops correct what rounding moved. Example: height 20 and y 40 give row 2, since row 1's
    // bottom of 40 lies no more than 1e-8 below y.
    int32 row = quotient < 0.0 ? 0 : (quotient >= mRowCount ? mRowCount : static_cast<int32>(quotient));
    while (row > 0 && Top(row) > limit)
        --row;
    while (row < mRowCount && !(Top(row + 1) > limit))
        ++row;
    return row;
}
