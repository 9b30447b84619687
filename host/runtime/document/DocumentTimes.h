#pragma once

#include "sdk/time/GlobalTime.h"

#include <optional>
#include <string>

namespace host {

// Times of documents: milliseconds since 1970-01-01 00:00 UTC, for the years 1601 to 9999.
inline constexpr int64 kEarliestDocumentMillis = -11644473600000; // 1601-01-01T00:00:00Z
inline constexpr int64 kLatestDocumentMillis = 253402300799999;   // 9999-12-31T23:59:59.999Z

// "2026-12-01T10:15:07Z" or with a fraction of the second ("2026-12-01T10:15:07.25Z", up to nine
// digits, cut to the millisecond): the date and time in UTC, nothing else. Nothing for any other text
// or a date that does not exist.
std::optional<int64> ParseUtcTime(const std::string& text);
// The same time in that form, with milliseconds when it has any.
std::string FormatUtcTime(int64 millis);
// The time to the whole second (a fraction is dropped, earlier times too).
GlobalTime GlobalTimeFromMillis(int64 millis);

} // namespace host
