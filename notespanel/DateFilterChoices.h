#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/time/IDTime.h"

#include <vector>

// The times that both date drop-downs offer after their entry 0, as IDTime ticks: the current from and to
// dates, kept even when no note has them any more, and every minute in which a note was modified.
class DateFilterChoices {
public:
    // The from date is taken as it stands; the to date is cut to its minute (it is stored with seconds 59,
    // while the drop-downs list minutes). Unset dates add nothing.
    DateFilterChoices(const IDTime& iFromDate, const IDTime& iToDate);

    // The modification time of a note, cut to its minute.
    void Add(const IDTime& iModified);

    // The values in ascending order, each once; the object holds nothing afterwards.
    std::vector<uint64> TakeSorted();

private:
    std::vector<uint64> mTicks;
};
