#pragma once

#include "win/WinLocale.h"

#include <array>
#include <string>

// The user's regional settings of this host: which locale and which time zone the locale and time
// services answer for. Not a Windows service; the host, the demo program and the tests choose them.
//
// Locales: en_US, de_DE, fi_FI, ko_KR, ja_JP, ar_EG, with Windows' patterns and names for them.
// Zones, by their IANA names: UTC, Europe/Berlin, America/New_York (both with daylight saving time as
// today's rules have it), Asia/Kolkata (standard time only).
// At start the user has en_US and UTC.

// What the host knows of a locale.
struct WinLocaleDefinition {
    // The name the settings choose it by ("de_DE").
    std::string name;
    LCID lcid = 0;
    // Its Windows name ("de-DE"), for the services that take a locale name.
    std::u16string windowsName;
    std::u16string language; // LOCALE_SISO639LANGNAME
    std::u16string country;  // LOCALE_SISO3166CTRYNAME
    std::u16string shortDatePattern;
    std::u16string timePattern;
    std::array<std::u16string, 12> monthNames;
    std::array<std::u16string, 12> abbreviatedMonthNames;
    // Sunday first, as SYSTEMTIME counts the days of the week.
    std::array<std::u16string, 7> dayNames;
    std::array<std::u16string, 7> abbreviatedDayNames;
    std::u16string amDesignator;
    std::u16string pmDesignator;
    std::u16string era;
};

// Chooses the user's locale and zone. Unknown names answer FALSE and change nothing. Changes the user
// made with SetLocaleInfoW are dropped.
WIN_API BOOL SetUserRegionalSettings(const char* localeName, const char* zoneName);
// Adds a locale of the user's own making, as Windows' custom locales do, or replaces the one of that name.
WIN_API void DefineCustomLocale(const WinLocaleDefinition& definition);
