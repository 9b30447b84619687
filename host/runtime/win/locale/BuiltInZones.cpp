#include "runtime/win/locale/BuiltInZones.h"

namespace host::win {

namespace {

// A change in the day-in-month form: the n-th (5: last) weekday of the month at the local hour.
constexpr SYSTEMTIME Change(WORD iMonth, WORD iOccurrence, WORD iHour) {
    return SYSTEMTIME{0, iMonth, 0 /* Sunday */, iOccurrence, iHour, 0, 0, 0};
}

constexpr SYSTEMTIME kNoChange{};

} // namespace

const std::vector<NamedZone>& BuiltInZones() {
    static const std::vector<NamedZone> zones{
        {"UTC",
         {0, u"Coordinated Universal Time", kNoChange, 0, u"Coordinated Universal Time", kNoChange, 0}},
        {"Europe/Berlin",
         {-60, u"W. Europe Standard Time", Change(10, 5, 3), 0, u"W. Europe Daylight Time", Change(3, 5, 2),
          -60}},
        {"America/New_York",
         {300, u"Eastern Standard Time", Change(11, 1, 2), 0, u"Eastern Daylight Time", Change(3, 2, 2),
          -60}},
        {"Asia/Kolkata", {-330, u"India Standard Time", kNoChange, 0, u"India Daylight Time", kNoChange, 0}},
    };
    return zones;
}

} // namespace host::win
