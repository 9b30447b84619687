/*
 * Checks the host's GetDateFormatEx and GetTimeFormatEx. The tests cover the pattern letters
 * across several locales, the default and user-set patterns, TIME_NOSECONDS, the size and buffer
 * rules, refused arguments, and that each call checks only the date or time fields it formats.
 * Each test holds a RegionalSettingsScope built from a locale name and "UTC" while it runs. The
 * helpers pass a null locale name, so their output follows that scope.
 */
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinError.h"
#include "win/WinLocale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Friday, 2 January 2026, 15:04:05; the day of the week given is wrong on purpose: Windows works it out.
constexpr SYSTEMTIME kAfternoon{2026, 1, 3, 2, 15, 4, 5, 0};
// 9 November 2005, 00:07:09. It shows a one-digit year ("y" gives 5), midnight as 12 AM with "H"
// giving 0, and zero-padded minutes and seconds.
constexpr SYSTEMTIME kAfterMidnight{2005, 11, 0, 9, 0, 7, 9, 0};

// Formats into a 256-unit buffer, using the scope's locale unless a name is given. A zero answer
// becomes "<failed>", so a failure shows in the comparison instead of an unwritten buffer being
// read.
std::u16string DateText(const SYSTEMTIME& iDate, const char16_t* iPattern,
                        const WCHAR* iLocaleName = nullptr) {
    WCHAR text[256];
    const int written = GetDateFormatEx(iLocaleName, 0, &iDate, iPattern, text, 256, nullptr);
    return written == 0 ? u"<failed>" : std::u16string(text);
}

// Always uses the scope's locale. iFlags lets callers pass TIME_NOSECONDS or a flag that should be
// refused.
std::u16string TimeText(const SYSTEMTIME& iTime, const char16_t* iPattern, DWORD iFlags = 0) {
    WCHAR text[256];
    const int written = GetTimeFormatEx(nullptr, iFlags, &iTime, iPattern, text, 256);
    return written == 0 ? u"<failed>" : std::u16string(text);
}

// One parameterised case: a locale, an instant, a pattern and the exact text expected.
struct PatternCase {
    const char* locale;
    SYSTEMTIME time;
    const char16_t* pattern;
    std::u16string expected;
};

// Names each case by its locale in gtest's output; without a printer, gtest would show the
// struct's raw bytes.
void PrintTo(const PatternCase& iCase, std::ostream* oStream) {
    *oStream << iCase.locale;
}

class WinDatePatternTest : public testing::TestWithParam<PatternCase> {};

// DateText passes a null locale, so the result depends on the scope created just before it.
TEST_P(WinDatePatternTest, RendersTheLocalesDate) {
    const PatternCase& c = GetParam();
    RegionalSettingsScope settings(c.locale, "UTC");
    EXPECT_EQ(DateText(c.time, c.pattern), c.expected);
}

// In these cases "y" is the last two digits without padding (26, but 5 for 2005), "yyy" reads as
// "yyyy", and "ddddd" reads as "dddd". Quoted text is copied literally, two apostrophes give one,
// and an unclosed quote runs to the end. Time letters such as h and m are not replaced in a date
// pattern.
INSTANTIATE_TEST_SUITE_P(
    Letters, WinDatePatternTest,
    testing::Values(PatternCase{"en_US", kAfternoon, u"d|dd|ddd|dddd|ddddd", u"2|02|Fri|Friday|Friday"},
                    PatternCase{"en_US", kAfternoon, u"M|MM|MMM|MMMM", u"1|01|Jan|January"},
                    PatternCase{"en_US", kAfternoon, u"y|yy|yyy|yyyy", u"26|26|2026|2026"},
                    PatternCase{"en_US", kAfterMidnight, u"y|yy|yyyy", u"5|05|2005"},
                    PatternCase{"en_US", kAfternoon, u"g|gg", u"A.D.|A.D."},
                    PatternCase{"en_US", kAfternoon, u"'d is' d, 'o''clock' '' h:m",
                                u"d is 2, o'clock ' h:m"},
                    PatternCase{"en_US", kAfternoon, u"'open", u"open"},
                    PatternCase{"de_DE", kAfternoon, u"dddd, d. MMMM yyyy", u"Freitag, 2. Januar 2026"},
                    PatternCase{"fi_FI", kAfternoon, u"ddd d. MMMM", u"pe 2. tammikuu"},
                    PatternCase{"ko_KR", kAfternoon, u"yyyy년 MMMM d일 dddd", u"2026년 1월 2일 금요일"},
                    PatternCase{"ja_JP", kAfternoon, u"MMM d日 (ddd)", u"1月 2日 (金)"},
                    PatternCase{"ar_EG", kAfternoon, u"dddd dd MMMM", u"الجمعة 02 يناير"}));

class WinTimePatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(WinTimePatternTest, RendersTheLocalesTime) {
    const PatternCase& c = GetParam();
    RegionalSettingsScope settings(c.locale, "UTC");
    EXPECT_EQ(TimeText(c.time, c.pattern), c.expected);
}

// At 15:04:05, "h" gives 3, "H" gives 15, and "t" gives only the first letter of the AM/PM marker.
// At 00:07:09, "h" gives 12 and "H" gives 0. Date letters stay literal in a time pattern.
INSTANTIATE_TEST_SUITE_P(Letters, WinTimePatternTest,
                         testing::Values(PatternCase{"en_US", kAfternoon, u"h|hh|H|HH|m|mm|s|ss|t|tt",
                                                     u"3|03|15|15|4|04|5|05|P|PM"},
                                         PatternCase{"en_US", kAfterMidnight, u"h|hh|H|HH|m|mm|s|ss|tt",
                                                     u"12|12|0|00|7|07|9|09|AM"},
                                         PatternCase{"en_US", kAfternoon, u"'h' h d/M/y", u"h 3 d/M/y"},
                                         PatternCase{"ko_KR", kAfternoon, u"tt h:mm:ss", u"오후 3:04:05"},
                                         PatternCase{"ar_EG", kAfterMidnight, u"hh:mm tt", u"12:07 ص"}));

// The member scope is built before each TEST_F body, so every test below runs under en_US and UTC.
class WinDateTimeFormatTest : public testing::Test {
protected:
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

// A null pattern takes the locale's own: DATE_SHORTDATE in en_US gives "1/2/2026". An explicit
// "de-DE" with flags 0 overrides the scope's locale and gives the short date "02.01.2026".
TEST_F(WinDateTimeFormatTest, WithoutAPatternTheLocalesOwnIsUsed) {
    WCHAR text[64];
    ASSERT_GT(GetDateFormatEx(nullptr, DATE_SHORTDATE, &kAfternoon, nullptr, text, 64, nullptr), 0);
    EXPECT_EQ(std::u16string(text), u"1/2/2026");
    ASSERT_GT(GetDateFormatEx(u"de-DE", 0, &kAfternoon, nullptr, text, 64, nullptr), 0);
    EXPECT_EQ(std::u16string(text), u"02.01.2026");
    EXPECT_EQ(TimeText(kAfternoon, nullptr), u"3:04:05 PM");
}

// Setting LOCALE_STIMEFORMAT for the user's default locale changes the pattern a null pattern
// uses, so 15:04 renders as "15.04".
TEST_F(WinDateTimeFormatTest, TheUsersOwnPatternReplacesTheLocales) {
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, u"HH.mm"), TRUE);
    EXPECT_EQ(TimeText(kAfternoon, nullptr), u"15.04");
}

// TIME_NOSECONDS removes the seconds together with the separator before them: "H.mm.ss" loses
// ".ss". In "ss 'sec'" nothing comes before the seconds, so only they go and " sec" stays.
TEST_F(WinDateTimeFormatTest, NoSecondsDropsThemWithTheirSeparator) {
    EXPECT_EQ(TimeText(kAfternoon, nullptr, TIME_NOSECONDS), u"3:04 PM");
    EXPECT_EQ(TimeText(kAfternoon, u"H.mm.ss", TIME_NOSECONDS), u"15.04");
    EXPECT_EQ(TimeText(kAfternoon, u"ss 'sec'", TIME_NOSECONDS), u" sec");
}

// Size 0 asks for the length including the terminator: "2026" needs 4 + 1 = 5 and "15:04" needs 5
// + 1 = 6. A buffer of 4 is one short and is refused.
TEST_F(WinDateTimeFormatTest, SizesFollowWindowsRules) {
    EXPECT_EQ(GetDateFormatEx(nullptr, 0, &kAfternoon, u"yyyy", nullptr, 0, nullptr), 5);
    WCHAR text[5];
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetDateFormatEx(nullptr, 0, &kAfternoon, u"yyyy", text, 4, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(GetTimeFormatEx(nullptr, 0, &kAfternoon, u"HH:mm", text, 0), 6);
}

TEST_F(WinDateTimeFormatTest, RefusedRequests) {
    WCHAR text[64];
    const SYSTEMTIME february30{2026, 2, 0, 30, 12, 0, 0, 0};
    const SYSTEMTIME hour24{2026, 1, 0, 2, 24, 0, 0, 0};
    const SYSTEMTIME before1601{1600, 12, 0, 31, 0, 0, 0, 0};
    // Resets the last error, expects the call to answer 0, then expects the named error, labelling
    // each failure with iWhat.
    const auto run = [&](const char* iWhat, const std::function<int()>& iCall, DWORD iError) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(iCall(), 0) << iWhat;
        EXPECT_EQ(GetLastError(), iError) << iWhat;
    };
    // DATE_SHORTDATE combined with an explicit pattern is refused as a flag error, not ignored.
    run(
        "date flags with a pattern",
        [&] { return GetDateFormatEx(nullptr, DATE_SHORTDATE, &kAfternoon, u"d", text, 64, nullptr); },
        ERROR_INVALID_FLAGS);
    run(
        "a long date", [&] { return GetDateFormatEx(nullptr, 0x2, &kAfternoon, nullptr, text, 64, nullptr); },
        ERROR_INVALID_FLAGS);
    // Any non-null calendar argument is refused.
    run(
        "a calendar", [&] { return GetDateFormatEx(nullptr, 0, &kAfternoon, u"d", text, 64, u"x"); },
        ERROR_INVALID_PARAMETER);
    // An impossible day, a year before 1601, an unknown locale name and hour 24 are refused as
    // invalid parameters. The flag tests below use values the calls do not accept.
    run(
        "30 February", [&] { return GetDateFormatEx(nullptr, 0, &february30, u"d", text, 64, nullptr); },
        ERROR_INVALID_PARAMETER);
    run(
        "before 1601", [&] { return GetDateFormatEx(nullptr, 0, &before1601, u"d", text, 64, nullptr); },
        ERROR_INVALID_PARAMETER);
    run(
        "an unknown locale",
        [&] { return GetDateFormatEx(u"xx-XX", 0, &kAfternoon, u"d", text, 64, nullptr); },
        ERROR_INVALID_PARAMETER);
    run(
        "hour 24", [&] { return GetTimeFormatEx(nullptr, 0, &hour24, u"H", text, 64); },
        ERROR_INVALID_PARAMETER);
    run(
        "time flags", [&] { return GetTimeFormatEx(nullptr, 0x8, &kAfternoon, u"H", text, 64); },
        ERROR_INVALID_FLAGS);
}

// Hour 99 does not stop a date from formatting, and month 13 does not stop a time. Each call
// validates only the fields it formats.
TEST_F(WinDateTimeFormatTest, EachFormattingLooksOnlyAtItsOwnFields) {
    const SYSTEMTIME badTimeOfDay{2026, 1, 0, 2, 99, 0, 0, 0};
    const SYSTEMTIME badDate{2026, 13, 0, 2, 15, 4, 5, 0};
    EXPECT_EQ(DateText(badTimeOfDay, u"d.M."), u"2.1.");
    EXPECT_EQ(TimeText(badDate, u"H:mm"), u"15:04");
}

} // namespace
