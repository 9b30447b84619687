#include "framework/formatting/WinTimeZoneInfo.h"

#include "win/WinTimeZone.h"

namespace kx::formatting {

int64 GetTimeZoneInfo() {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) {
        return 0;
    }
    // UTC = local time + bias, in minutes.
    return -60 * int64{zone.Bias};
}

} // namespace kx::formatting
