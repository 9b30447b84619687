/*
 * Serves the user's time zone and converts UTC calendar fields to local ones with the zone-rule
 * helpers. Both calls consult the injected-failure switch first. A null zone passed to the
 * conversion falls back to the user's zone.
 */
#include "win/WinTimeZone.h"

#include "runtime/win/locale/CivilTime.h"
#include "runtime/win/locale/InjectedFailure.h"
#include "runtime/win/locale/RegionalSettingsState.h"
#include "runtime/win/locale/ZoneRules.h"
#include "win/WinError.h"

using namespace host::win;

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* timeZoneInformation) {
    if (FailsOnPurpose(WinCall::kGetTimeZoneInformation)) {
        return TIME_ZONE_ID_INVALID;
    }
    if (timeZoneInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    const TIME_ZONE_INFORMATION& zone = UserZone();
    *timeZoneInformation = zone;
    if (!HasDaylightTime(zone)) {
        return TIME_ZONE_ID_UNKNOWN;
    }
    // Which time is in force is judged at the current clock ticks.
    return IsDaylightTimeAt(zone, CurrentTicks()) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* timeZoneInformation,
                                     const SYSTEMTIME* universalTime, SYSTEMTIME* localTime) {
    if (FailsOnPurpose(WinCall::kSystemTimeToTzSpecificLocalTime)) {
        return FALSE;
    }
    const TIME_ZONE_INFORMATION& zone = timeZoneInformation != nullptr ? *timeZoneInformation : UserZone();
    std::uint64_t utc = 0;
    if (universalTime == nullptr || localTime == nullptr || !HasValidRules(zone) ||
        !TicksOfSystemTime(*universalTime, utc)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Local = UTC - bias: a bias of -60 adds 60 minutes, so 23:30 UTC becomes 00:30 the next day.
    const std::int64_t local = MovedTicks(static_cast<std::int64_t>(utc),
                                          -BiasAt(zone, utc) * static_cast<std::int64_t>(kTicksPerMinute));
    // A local time before 1601 or after 30827 does not exist in Windows' calendar.
    if (local < 0 || !SystemTimeOfTicks(static_cast<std::uint64_t>(local), *localTime) ||
        !IsValidDate(*localTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
