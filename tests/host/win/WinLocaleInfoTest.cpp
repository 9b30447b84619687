/*
 * Checks the emulated Windows locale calls against regional settings a test picks.
 * RegionalSettingsScope or SetUserRegionalSettings chooses the locale and time zone, and
 * GetLocaleInfoW reads fields from that locale. SetLocaleInfoW overrides the user's patterns, and
 * DefineCustomLocale adds a locale that can then be chosen. FailWinCall makes chosen
 * GetLocaleInfoW calls fail until ClearWinCallFailures.
 */
#include "runtime/win/WinCallFailures.h"
#include "runtime/win/WinRegionalSettings.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinError.h"
#include "win/WinLocale.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The returned count includes the terminating null, so one is taken off: "en" gives 3 and a
// two-character string. A failed read returns the "<failed>" marker, so expectations still compare
// plain strings.
std::u16string Field(LCID iLocale, LCTYPE iField) {
    std::array<WCHAR, 128> text{};
    const int written = GetLocaleInfoW(iLocale, iField, text.data(), static_cast<int>(text.size()));
    return written == 0 ? u"<failed>" : std::u16string(text.data(), static_cast<std::size_t>(written - 1));
}

// name selects the regional settings and names the test instance; lcid asks for the same locale by
// identifier; the rest are expected field values.
struct LocaleCase {
    const char* name;
    LCID lcid;
    std::u16string language;
    std::u16string country;
    std::u16string shortDate;
    std::u16string time;
};

class WinLocaleInfoTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(WinLocaleInfoTest, TheUserLocaleAnswersItsFields) {
    const LocaleCase& c = GetParam();
    RegionalSettingsScope settings(c.name, "UTC");
    // The user default, the system default and the locale's own identifier must answer alike, so
    // choosing regional settings moves the system default too.
    for (LCID locale : {LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT, c.lcid}) {
        EXPECT_EQ(Field(locale, LOCALE_SISO639LANGNAME), c.language);
        EXPECT_EQ(Field(locale, LOCALE_SISO3166CTRYNAME), c.country);
        EXPECT_EQ(Field(locale, LOCALE_SSHORTDATE), c.shortDate);
        EXPECT_EQ(Field(locale, LOCALE_STIMEFORMAT), c.time);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, WinLocaleInfoTest,
    testing::Values(LocaleCase{"en_US", 0x409, u"en", u"US", u"M/d/yyyy", u"h:mm:ss tt"},
                    LocaleCase{"de_DE", 0x407, u"de", u"DE", u"dd.MM.yyyy", u"HH:mm:ss"},
                    LocaleCase{"fi_FI", 0x40B, u"fi", u"FI", u"d.M.yyyy", u"H.mm.ss"},
                    LocaleCase{"ko_KR", 0x412, u"ko", u"KR", u"yyyy-MM-dd", u"tt h:mm:ss"},
                    LocaleCase{"ja_JP", 0x411, u"ja", u"JP", u"yyyy/MM/dd", u"H:mm:ss"},
                    LocaleCase{"ar_EG", 0xC01, u"ar", u"EG", u"dd/MM/yyyy", u"hh:mm tt"}),
    [](const auto& iInfo) { return std::string(iInfo.param.name); });

class WinLocaleSettingsTest : public testing::Test {
protected:
    // Each test starts from en_US and UTC, so the user-default answers expected below are the
    // en_US ones.
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

TEST_F(WinLocaleSettingsTest, AnotherLocaleIsAskedByItsIdentifier) {
    EXPECT_EQ(Field(0x407, LOCALE_SSHORTDATE), u"dd.MM.yyyy");
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE), u"M/d/yyyy");
}

TEST_F(WinLocaleSettingsTest, SizesFollowWindowsRules) {
    // A null buffer with size zero asks for the needed size, which counts the null: "M/d/yyyy" is
    // 8 characters, so 9. A buffer of exactly 9 succeeds and one of 8 fails.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, nullptr, 0), 9);
    std::array<WCHAR, 9> exact{};
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, exact.data(), 9), 9);
    EXPECT_EQ(std::u16string(exact.data()), u"M/d/yyyy");
    // Cleared first so the check below sees the error the failing call set, not one left by an
    // earlier call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, exact.data(), 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST_F(WinLocaleSettingsTest, UnknownLocalesAndFieldsAreRefused) {
    WCHAR text[32];
    // An unknown identifier is a bad parameter and an unknown field is a bad flag. A null buffer
    // with a non-zero size is a bad parameter again.
    EXPECT_EQ(GetLocaleInfoW(0x9999, LOCALE_SSHORTDATE, text, 32), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, 0x1234, text, 32), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, nullptr, 32), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(WinLocaleSettingsTest, TheUserChangesPatternsUntilOtherSettingsAreChosen) {
    // The override reaches only the user's locale. LOCALE_NOUSEROVERRIDE still reads the locale's
    // own pattern, and choosing settings again, even the same en_US, drops the override.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, u"HH:mm"), TRUE);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT), u"HH:mm");
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT | LOCALE_NOUSEROVERRIDE), u"h:mm:ss tt");
    EXPECT_EQ(Field(0x407, LOCALE_STIMEFORMAT), u"HH:mm:ss") << "only the user's locale is changed";

    ASSERT_EQ(SetUserRegionalSettings("en_US", "UTC"), TRUE);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT), u"h:mm:ss tt");
}

TEST_F(WinLocaleSettingsTest, OnlyPatternsCanBeChanged) {
    // Only a pattern on the user's locale may be set. A name field is refused as a bad flag, and
    // another locale's identifier as a bad parameter.
    EXPECT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME, u"xx"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(SetLocaleInfoW(0x407, LOCALE_SSHORTDATE, u"d"), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(WinLocaleSettingsTest, UnknownSettingsChangeNothing) {
    // The second call names a known locale with an unknown zone. The language staying "en" shows
    // that neither refused call applied part of its settings.
    EXPECT_EQ(SetUserRegionalSettings("xx_XX", "UTC"), FALSE);
    EXPECT_EQ(SetUserRegionalSettings("de_DE", "Mars/Olympus"), FALSE);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"en");
}

TEST_F(WinLocaleSettingsTest, ACustomLocaleCanBeChosen) {
    WinLocaleDefinition custom;
    custom.name = "xx_YY";
    custom.lcid = 0x1000;
    custom.language = u"xx";
    custom.country = u"YY";
    custom.shortDatePattern = u"yyyy|MM|dd";
    DefineCustomLocale(custom);
    ASSERT_EQ(SetUserRegionalSettings("xx_YY", "UTC"), TRUE);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE), u"yyyy|MM|dd");
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO3166CTRYNAME), u"YY");
}

TEST_F(WinLocaleSettingsTest, InjectedFailuresSkipCountAndStop) {
    // Skips one call and fails the next two. The first read answers "en", the second and third
    // fail with the given error, and the fourth answers again.
    FailWinCall(WinCall::kGetLocaleInfoW, ERROR_INVALID_PARAMETER, 1, 2);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"en");
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"<failed>");
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"<failed>");
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"en");

    // With no counts, the very next call fails; after ClearWinCallFailures the call answers again.
    FailWinCall(WinCall::kGetLocaleInfoW, ERROR_OUTOFMEMORY);
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"<failed>");
    EXPECT_EQ(GetLastError(), ERROR_OUTOFMEMORY);
    ClearWinCallFailures();
    EXPECT_EQ(Field(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME), u"en");
}

} // namespace
