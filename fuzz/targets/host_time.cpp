// The host's time (IDTime) and the Windows calendar calls under it over any values: tick counts, calendar
// fields, file times and time-zone descriptions. Checked: a calendar form that IDTime accepts comes back
// as it was given, a tick count's calendar form gives back the ticks to the second, a file time's
// calendar fields give back the file time to the millisecond, and the texts of any time are made.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/win/WinRegionalSettings.h"
#include "sdk/time/IDTime.h"
#include "sdk/time/IDTimeTicks.h"
#include "win/WinTimeZone.h"

#include <array>

namespace {

constexpr std::array<const char*, 6> kLocales{"en_US", "de_DE", "fi_FI", "ko_KR", "ja_JP", "ar_EG"};
constexpr std::array<const char*, 4> kZones{"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"};
constexpr WORD kLastYear = 30827;

void CheckTicks(uint64 iTicks) {
    const IDTime time(iTicks);
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    time.DateToString(kTrue);
    time.DateToString(kFalse);
    time.TimeToString();
    if (!time.GetTime(&year, &month, &day, &hour, &minute, &second))
        return;
    IDTime again;
    fuzz::Check(again.SetTime(year, month, day, hour, minute, second) != kFalse,
                "a time's calendar form is refused");
    fuzz::Check(again.GetTime() == iTicks - iTicks % kTicksPerSecond,
                "a time's calendar form names another second");
}

void CheckCalendarForm(fuzz::FuzzInput& ioInput) {
    std::array<int32, 6> fields{};
    for (int32& field : fields)
        field = static_cast<int32>(ioInput.Uint32());
    IDTime time(1);
    if (!time.SetTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5])) {
        fuzz::Check(time.GetTime() == 1, "a refused calendar form changed the time");
        return;
    }
    std::array<int32, 6> back{};
    fuzz::Check(time.GetTime(&back[0], &back[1], &back[2], &back[3], &back[4], &back[5]) != kFalse,
                "an accepted calendar form has none");
    fuzz::Check(back == fields, "an accepted calendar form comes back otherwise");
}

SYSTEMTIME SystemTimeFrom(fuzz::FuzzInput& ioInput) {
    SYSTEMTIME time{};
    for (WORD* field : {&time.wYear, &time.wMonth, &time.wDayOfWeek, &time.wDay, &time.wHour, &time.wMinute,
                        &time.wSecond, &time.wMilliseconds})
        *field = ioInput.Uint16();
    return time;
}

void CheckFileTime(uint64 iFileTime, const TIME_ZONE_INFORMATION& iZone) {
    const FILETIME fileTime{static_cast<DWORD>(iFileTime), static_cast<DWORD>(iFileTime >> 32)};
    SYSTEMTIME fields{};
    // Windows' calendar calls take the years to 30827, though a file time reaches into 30828.
    if (!FileTimeToSystemTime(&fileTime, &fields) || fields.wYear > kLastYear)
        return;
    FILETIME back{};
    fuzz::Check(SystemTimeToFileTime(&fields, &back) != FALSE, "a file time's calendar fields are refused");
    const uint64 backTime = (uint64{back.dwHighDateTime} << 32) | back.dwLowDateTime;
    fuzz::Check(backTime == iFileTime - iFileTime % kTicksPerMillisecond,
                "a file time's calendar fields name another millisecond");
    SYSTEMTIME local{};
    SystemTimeToTzSpecificLocalTime(nullptr, &fields, &local);
    SystemTimeToTzSpecificLocalTime(&iZone, &fields, &local);
}

TIME_ZONE_INFORMATION ZoneFrom(fuzz::FuzzInput& ioInput) {
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = static_cast<LONG>(ioInput.Uint32());
    zone.StandardDate = SystemTimeFrom(ioInput);
    zone.StandardBias = static_cast<LONG>(ioInput.Uint32());
    zone.DaylightDate = SystemTimeFrom(ioInput);
    zone.DaylightBias = static_cast<LONG>(ioInput.Uint32());
    return zone;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    SetUserRegionalSettings(kLocales[settings % kLocales.size()], kZones[(settings >> 3) % kZones.size()]);
    CheckTicks(input.Uint64());
    CheckCalendarForm(input);
    const uint64 fileTime = input.Uint64();
    CheckFileTime(fileTime, ZoneFrom(input));
    SYSTEMTIME fields = SystemTimeFrom(input);
    FILETIME converted{};
    SystemTimeToFileTime(&fields, &converted);
    SetUserRegionalSettings("en_US", "UTC");
    return 0;
}
