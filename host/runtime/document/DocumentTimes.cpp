/*
 * Converts between UTC times written as text, milliseconds since 1970-01-01, and GlobalTime.
 * ParseUtcTime checks the fixed layout YYYY-MM-DDThh:mm:ss, an optional fraction and a closing Z,
 * then counts days with DaysFromCivil. FormatUtcTime and GlobalTimeFromMillis split milliseconds
 * into whole days with FloorDiv and turn the days back into a date with CivilFromDays.
 */
#include "runtime/document/DocumentTimes.h"

#include <cstdio>

namespace host {

namespace {

constexpr int64 kMillisPerDay = 86400000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64 DaysFromCivil(int64 year, int64 month, int64 day) {
    // Years are counted from March, so the leap day ends the year. For 1970-01-01 the year becomes
    // 1969, era 4, yearOfEra 369 and dayOfYear 306; the sum reaches exactly 719468, which gives 0.
    year -= month <= 2 ? 1 : 0;
    const int64 era = (year >= 0 ? year : year - 399) / 400;
    const int64 yearOfEra = year - era * 400;
    const int64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64 days, int32& year, int32& month, int32& day) {
    days += 719468;
    // An era of 400 years holds 146097 days. The shift for negative days makes the division round
    // down, so days before the first era still land in the right one.
    const int64 era = (days >= 0 ? days : days - 146096) / 146097;
    const int64 dayOfEra = days - era * 146097;
    const int64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64 monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int32>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int32>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int32>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int64 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int64 DaysInMonth(int64 year, int64 month) {
    constexpr int64 kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be from 1 to 12; ParseUtcTime checks this before it calls here.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The digits at [at, at + count) as a number; nothing when one is no digit.
std::optional<int64> Digits(const std::string& text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return std::nullopt;
    int64 value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int64 FloorDiv(int64 value, int64 divisor) {
    // Rounds toward minus infinity for a positive divisor. -1 ms gives day -1, so its time of day
    // is 86399999, the last millisecond of 1969-12-31.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

std::optional<int64> ParseUtcTime(const std::string& text) {
    // YYYY-MM-DDThh:mm:ss
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // Second 60 is refused, and the four digits of the year keep it at 9999 or below.
    if (*year < 1601 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    int64 millis = 0;
    std::size_t at = 19;
    if (text[at] == '.') {
        const std::size_t first = ++at;
        // Up to nine fraction digits are taken. ".5" becomes "500" and ".123456" becomes "123", so
        // extra digits are cut, not rounded. A tenth digit stops the loop and then fails the Z
        // check.
        while (at < text.size() && at - first < 9 && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == first)
            return std::nullopt;
        const std::string fraction = (text.substr(first, at - first) + "00").substr(0, 3);
        millis = *Digits(fraction, 0, 3);
    }
    // Exactly one Z must end the text, so a trailing space or an offset such as "+01:00" fails.
    if (at + 1 != text.size() || text[at] != 'Z')
        return std::nullopt;
    return DaysFromCivil(*year, *month, *day) * kMillisPerDay +
           ((*hour * 60 + *minute) * 60 + *second) * 1000 + millis;
}

std::string FormatUtcTime(int64 millis) {
    const int64 days = FloorDiv(millis, kMillisPerDay);
    const int64 ofDay = millis - days * kMillisPerDay;
    int32 year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    char text[40];
    const int64 seconds = ofDay / 1000;
    const int written = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day,
                                      static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                                      static_cast<int>(seconds % 60));
    std::string formatted(text, static_cast<std::size_t>(written));
    // Whole seconds are written without a fraction, so a parsed "...07.000Z" comes back as
    // "...07Z". Otherwise three digits are written, 5 ms giving ".005".
    if (ofDay % 1000 != 0) {
        std::snprintf(text, sizeof text, ".%03d", static_cast<int>(ofDay % 1000));
        formatted += text;
    }
    return formatted + "Z";
}

GlobalTime GlobalTimeFromMillis(int64 millis) {
    const int64 days = FloorDiv(millis, kMillisPerDay);
    // Milliseconds are dropped, because GlobalTime takes whole seconds.
    const int64 seconds = (millis - days * kMillisPerDay) / 1000;
    int32 year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    return GlobalTime(year, month, day, static_cast<int32>(seconds / 3600),
                      static_cast<int32>(seconds / 60 % 60), static_cast<int32>(seconds % 60));
}

} // namespace host
