#include "notespanel/DateFilterChoices.h"

#include "notespanel/WithSeconds.h"

#include <algorithm>
#include <utility>

DateFilterChoices::DateFilterChoices(const IDTime& iFromDate, const IDTime& iToDate) {
    if (iFromDate.GetTime() != 0)
        mTicks.push_back(iFromDate.GetTime());
    const IDTime toMinute = WithSeconds(iToDate, 0);
    if (toMinute.GetTime() != 0)
        mTicks.push_back(toMinute.GetTime());
}

void DateFilterChoices::Add(const IDTime& iModified) {
    const uint64 minute = WithSeconds(iModified, 0).GetTime();
    // Notes of one sitting share their minute: dropping a repeat of the last value keeps the sort short.
    if (mTicks.empty() || mTicks.back() != minute)
        mTicks.push_back(minute);
}

std::vector<uint64> DateFilterChoices::TakeSorted() {
    std::sort(mTicks.begin(), mTicks.end());
    mTicks.erase(std::unique(mTicks.begin(), mTicks.end()), mTicks.end());
    return std::exchange(mTicks, {});
}
