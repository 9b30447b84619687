/*
 * Checks the Windows queries for the user's locale name and for the short date and time patterns,
 * all returned in UTF-8, and for the zone offset. Each test picks locale and zone with a
 * RegionalSettingsScope. A failed query gives an empty text or a zero offset instead of throwing.
 */
#include "framework/formatting/WinLocaleInfo.h"
#include "runtime/win/WinCallFailures.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinError.h"
#include "win/WinLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kx::formatting;

TEST(UserLocaleInfoTest, ReadsTheUsersPatternsAndLocaleName) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "M/d/yyyy", "h:mm:ss tt"}, {"de_DE", "dd.MM.yyyy", "HH:mm:ss"},
        {"fi_FI", "d.M.yyyy", "H.mm.ss"},    {"ko_KR", "yyyy-MM-dd", "tt h:mm:ss"},
        {"ja_JP", "yyyy/MM/dd", "H:mm:ss"},  {"ar_EG", "dd/MM/yyyy", "hh:mm tt"},
    };
    for (const auto& [locale, shortDate, time] : cases) {
        RegionalSettingsScope settings(locale, "UTC");
        EXPECT_EQ(GetUserLocaleName(), locale);
        EXPECT_EQ(GetUserShortDatePattern(), shortDate) << locale;
        EXPECT_EQ(GetUserTimePattern(), time) << locale;
    }
}

// The name is read as the language first and the country second; with only the second query
// failing, the name keeps the language and its underscore.
TEST(UserLocaleInfoTest, ANameWithoutCountryEndsWithTheUnderscore) {
    RegionalSettingsScope settings("ko_KR", "UTC");
    FailWinCall(WinCall::kGetLocaleInfoW, ERROR_INVALID_PARAMETER, 1, 1);
    EXPECT_EQ(GetUserLocaleName(), "ko_");
}

// The failure set without counts lasts through all three queries.
TEST(UserLocaleInfoTest, FailedQueriesGiveEmptyTexts) {
    RegionalSettingsScope settings("de_DE", "UTC");
    FailWinCall(WinCall::kGetLocaleInfoW, ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetUserLocaleName(), "");
    EXPECT_EQ(GetUserShortDatePattern(), "");
    EXPECT_EQ(GetUserTimePattern(), "");
}

TEST(UserLocaleInfoTest, PatternsHoldAtMost512Characters) {
    RegionalSettingsScope settings("en_US", "UTC");
    // 1 + 507 + 3 = 511 characters; with the terminating null they fill 512 units, while one more
    // d makes 513 and gives empty text instead of a cut pattern.
    const std::u16string longest = u"'" + std::u16string(507, u'x') + u"' d";
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, longest.c_str()), TRUE);
    EXPECT_EQ(GetUserShortDatePattern().size(), 511u);
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, (longest + u"d").c_str()), TRUE);
    EXPECT_EQ(GetUserShortDatePattern(), "");
}

TEST(UserLocaleInfoTest, PatternsComeInUTF8) {
    RegionalSettingsScope settings("ko_KR", "UTC");
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, u"yyyy'년' M'월' d'일'"), TRUE);
    // The UTF-16 pattern comes back as UTF-8 bytes, with its quotes kept.
    EXPECT_EQ(GetUserShortDatePattern(), "yyyy'\xEB\x85\x84' M'\xEC\x9B\x94' d'\xEC\x9D\xBC'");
}

// Offsets are in seconds: Kolkata's 19800 is 5 h 30 min, Berlin's 3600 is its standard hour, and
// New York's -18000 is negative, west of UTC.
TEST(ZoneOffsetTest, IsTheStandardOffsetEastPositive) {
    const std::pair<const char*, int64> cases[] = {
        {"UTC", 0}, {"Europe/Berlin", 3600}, {"America/New_York", -18000}, {"Asia/Kolkata", 19800}};
    for (const auto& [zone, offset] : cases) {
        RegionalSettingsScope settings("en_US", zone);
        EXPECT_EQ(GetTimeZoneInfo(), offset) << zone;
    }
}

TEST(ZoneOffsetTest, IsZeroWhenWindowsCannotTell) {
    RegionalSettingsScope settings("en_US", "America/New_York");
    FailWinCall(WinCall::kGetTimeZoneInformation, ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetTimeZoneInfo(), 0);
}

} // namespace
