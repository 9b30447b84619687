#pragma once

#include "framework/formatting/IDateTimeFormatter.h"
#include "sdk/base/PMTypes.h"
#include "sdk/text/PMString.h"
#include "sdk/time/IDTime.h"

#include <vector>

// The date drop-downs' entries and the filter bounds they stand for. Entry 0 is "no limit"; entry i + 1 the
// minute iMinutes[i] (host ticks, seconds 0).

// The label of a date entry: the table's date-and-time text, as it stands (never a string key). A list
// holds one per minute, so the text goes from UTF-8 to the label's own encoding in one step.
PMString DateEntryLabel(const kx::formatting::IDateTimeFormatter& iFormatter, uint64 iTicks);

// The entry that shows a minute: 0 for an unset time or a minute not listed.
int32 EntryShowingDate(const std::vector<uint64>& iMinutes, const IDTime& iMinute);

// The entry that shows a filter bound: the from date is listed as it stands, the to date (seconds 59) as its
// minute.
int32 EntryShowingBound(const std::vector<uint64>& iMinutes, const IDTime& iBound);
