/*
 * Checks FormatDateWin and FormatTimeWin, which format a count of seconds since 1970 with a
 * Windows date or time pattern in the user's locale. Without a clock argument the fields are UTC;
 * WinClock::kLocal moves them into the user's zone first. When a Windows call fails, the whole
 * result becomes the error text for that call, in the form Win32ErrorText gives. FormatTimeWin
 * also drops the colon seconds from its pattern.
 */
#include "framework/formatting/WinDateTimeFormat.h"
#include "runtime/win/WinCallFailures.h"
#include "tests/support/RegionalSettingsScope.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace kx::formatting;

// 2026-01-02 15:04:05 UTC.
constexpr int64 kAfternoon = 1767366245;

// Zero seconds shows 01.01.1970 in zones east and west of UTC alike, so the default clock converts
// no zone.
TEST(FormatDateWinTest, ShowsUTCFieldsWhateverTheZone) {
    for (const char* zone : {"UTC", "Asia/Kolkata", "America/New_York"}) {
        RegionalSettingsScope settings("de_DE", zone);
        EXPECT_EQ(FormatDateWin(0, "dd.MM.yyyy"), "01.01.1970") << zone;
    }
}

// -86400 s is one day before 1970, -11644473600 s the earliest instant shown, and 2147483648 s one
// past 32-bit seconds.
TEST(FormatDateWinTest, CoversTimesBefore1970AndAfter2038) {
    RegionalSettingsScope settings("en_US", "UTC");
    EXPECT_EQ(FormatDateWin(-86400, "yyyy-MM-dd"), "1969-12-31");
    EXPECT_EQ(FormatDateWin(-11644473600, "yyyy-MM-dd"), "1601-01-01");
    EXPECT_EQ(FormatDateWin(2147483648, "yyyy-MM-dd"), "2038-01-19");
    EXPECT_EQ(FormatDateWin(32503680000, "yyyy-MM-dd"), "3000-01-01");
}

// One second before the earliest instant, and both int64 extremes, give FileTimeToSystemTime's
// error 87 instead of a date.
TEST(FormatDateWinTest, TimesOutsideWindowsCalendarGiveTheErrorText) {
    RegionalSettingsScope settings("en_US", "UTC");
    for (int64 seconds :
         {int64{-11644473601}, std::numeric_limits<int64>::min(), std::numeric_limits<int64>::max()}) {
        EXPECT_EQ(FormatDateWin(seconds, "yyyy"), "FileTimeToSystemTime() Error: Invalid Parameter")
            << seconds;
    }
}

TEST(FormatDateWinTest, UsesTheLocalesNames) {
    RegionalSettingsScope settings("fi_FI", "UTC");
    EXPECT_EQ(FormatDateWin(kAfternoon, "dddd d. MMMM yyyy"), "perjantai 2. tammikuu 2026");
}

// 1500 two-byte characters make 3000 UTF-8 bytes; the quoted literal must come back whole, since
// the buffer is sized from what Windows reports first.
TEST(FormatDateWinTest, ALongTextIsNotCut) {
    RegionalSettingsScope settings("en_US", "UTC");
    std::string umlauts;
    for (int i = 0; i < 1500; ++i) {
        umlauts += "\xC3\xA4";
    }
    EXPECT_EQ(FormatDateWin(kAfternoon, "'" + umlauts + "' yyyy"), umlauts + " 2026");
}

// Only :ss is dropped, so the Finnish dot pattern keeps its seconds: 15.04.05.
TEST(FormatTimeWinTest, DropsColonSecondsOnly) {
    RegionalSettingsScope settings("fi_FI", "UTC");
    EXPECT_EQ(FormatTimeWin(kAfternoon, "HH:mm:ss"), "15:04");
    EXPECT_EQ(FormatTimeWin(kAfternoon, "H.mm.ss"), "15.04.05");
}

// Berlin adds one hour to 15:04 UTC, New York takes away five and Kolkata adds five and a half,
// while kUtc ignores the zone.
TEST(FormatTimeWinTest, TheLocalClockFollowsTheUsersZone) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Europe/Berlin", "16:04", "02.01.2026"},
        {"America/New_York", "10:04", "02.01.2026"},
        {"Asia/Kolkata", "20:34", "02.01.2026"},
    };
    for (const auto& [zone, time, date] : cases) {
        RegionalSettingsScope settings("de_DE", zone);
        EXPECT_EQ(FormatTimeWin(kAfternoon, "HH:mm", WinClock::kLocal), time) << zone;
        EXPECT_EQ(FormatTimeWin(kAfternoon, "HH:mm", WinClock::kUtc), "15:04") << zone;
        EXPECT_EQ(FormatDateWin(kAfternoon, "dd.MM.yyyy", WinClock::kLocal), date) << zone;
    }
    RegionalSettingsScope settings("de_DE", "Asia/Kolkata");
    // 2026-12-31 20:00 UTC is already the next year in Kolkata.
    EXPECT_EQ(FormatDateWin(1798747200, "dd.MM.yyyy", WinClock::kLocal), "01.01.2027");
}

// call is the Windows function made to fail, error the code it leaves, clock the clock to format
// on.
struct FormatFailureCase {
    WinCall call;
    DWORD error;
    WinClock clock;
    const char* expected;
};

TEST(WinFormatFailureTest, AFailedCallGivesItsErrorText) {
    const FormatFailureCase cases[] = {
        {WinCall::kGetTimeFormatEx, 5, WinClock::kUtc, "GetTimeFormatEx() Error: 5"},
        {WinCall::kMultiByteToWideChar, 14, WinClock::kUtc, "MultiByteToWideChar() Error: Out of Memory"},
        {WinCall::kWideCharToMultiByte, 122, WinClock::kUtc,
         "WideCharToMultiByte() Error: Insufficient Buffer"},
        {WinCall::kFileTimeToSystemTime, 1004, WinClock::kUtc, "FileTimeToSystemTime() Error: Invalid Flags"},
        {WinCall::kSystemTimeToTzSpecificLocalTime, 87, WinClock::kLocal,
         "SystemTimeToTzSpecificLocalTime() Error: Invalid Parameter"},
    };
    // Each case gets fresh settings and one failing call; the result names the call and, for 14,
    // 87, 122 and 1004, the error.
    for (const FormatFailureCase& c : cases) {
        RegionalSettingsScope settings("en_US", "Europe/Berlin");
        FailWinCall(c.call, c.error);
        EXPECT_EQ(FormatTimeWin(kAfternoon, "HH:mm", c.clock), c.expected);
    }
    RegionalSettingsScope settings("en_US", "UTC");
    FailWinCall(WinCall::kGetDateFormatEx, 87);
    EXPECT_EQ(FormatDateWin(kAfternoon, "d"), "GetDateFormatEx() Error: Invalid Parameter");
}

TEST(WinFormatFailureTest, AFailureWhileFillingTheTextIsReportedToo) {
    RegionalSettingsScope settings("en_US", "UTC");
    // The size is asked first; the second call fails.
    FailWinCall(WinCall::kGetDateFormatEx, 122, 1, 1);
    EXPECT_EQ(FormatDateWin(kAfternoon, "d"), "GetDateFormatEx() Error: Insufficient Buffer");
    // The failure set with 1, 1 hits only the call that fills the text, so the next format
    // succeeds.
    EXPECT_EQ(FormatDateWin(kAfternoon, "d"), "2");
}

} // namespace
