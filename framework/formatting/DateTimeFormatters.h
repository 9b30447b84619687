#pragma once

#include "framework/formatting/IDateTimeFormatter.h"
#include "sdk/base/PMTypes.h"

namespace kx::formatting {

// A formatter over the user's current regional settings: the short-date pattern, with iWithTime non-zero
// followed by a blank and the time pattern, converted by WindowsToIcuPattern, in the user's locale. A
// date-only formatter works in GMT, one with time in ICU's default zone. Strict when parsing. Never
// empty; throws std::runtime_error ("CreateDateTimeFormatter() failure") when ICU fails.
DateTimeFormatterPtr CreateDateTimeFormatter(uint32 iWithTime, uint32 iEditStyle);

// The module's shared formatters over the user's regional settings: date only and date with time, each
// in the table style (two-digit years) and in the edit style. Empty until first asked for or rebuilt.

// The table-style date formatter, made on first use. Holders keep theirs after a rebuild.
DateTimeFormatterPtr GetTableDateFormatter();
// The table-style date-and-time formatter, made on first use.
DateTimeFormatterPtr GetTableDateTimeFormatter();
// Makes all four anew from the current settings, in the order table date, table date and time, edit
// date, edit date and time. A failure stops it: those made already keep their new formatter, the others
// their old one, and the exception travels on.
void RebuildDateTimeFormatters();
// Empties all four, as they are when the module is loaded (for test fixtures).
void ReleaseDateTimeFormatters();

} // namespace kx::formatting
