#include "notespanel/DateFilterChoices.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint64 kTicksPerMinute = 60ULL * 10'000'000ULL;

} // namespace

IDTime CutToMinute(const IDTime& iTime) {
    return IDTime{iTime.GetTime() - iTime.GetTime() % kTicksPerMinute};
}

DateFilterChoices::DateFilterChoices(const IDTime& iFromDate, const IDTime& iToDate) {
    if (iFromDate.GetTime() != 0)
        mTicks.push_back(iFromDate.GetTime());
    const IDTime toMinute = CutToMinute(iToDate);
    if (toMinute.GetTime() != 0)
        mTicks.push_back(toMinute.GetTime());
}

void DateFilterChoices::Add(const IDTime& iModified) {
    const uint64 minute = CutToMinute(iModified).GetTime();
    // Notes of one sitting share their minute: dropping a repeat of the last value keeps the sort short.
    if (mTicks.empty() || mTicks.back() != minute)
        mTicks.push_back(minute);
}

std::vector<uint64> DateFilterChoices::TakeSorted() {
    std::sort(mTicks.begin(), mTicks.end());
    mTicks.erase(std::unique(mTicks.begin(), mTicks.end()), mTicks.end());
    return std::exchange(mTicks, {});
}
