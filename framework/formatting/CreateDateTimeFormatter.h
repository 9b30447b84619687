#pragma once

#include "framework/formatting/IDateTimeFormatter.h"

#include "sdk/base/PMTypes.h"

namespace kx::formatting {

// A formatter over the user's current regional settings: the short-date pattern, with iWithTime non-zero
// followed by a blank and the time pattern, converted by WindowsToIcuPattern, in the user's locale. A
// date-only formatter works in GMT, one with time in ICU's default zone. Strict when parsing. Never
// empty; throws std::runtime_error ("CreateDateTimeFormatter() failure") when ICU fails.
DateTimeFormatterPtr CreateDateTimeFormatter(uint32 iWithTime, uint32 iEditStyle);

} // namespace kx::formatting
