/*
 * Checks the formatter that CreateDateTimeFormatter builds from the user's Windows regional
 * settings: its text for set and unset times, the pattern and locale it reports, its AM/PM texts,
 * its host and Windows variants, parsing, and the exceptions it throws. Each test first fixes
 * locale and zone with a RegionalSettingsScope and only then creates a formatter, because Format
 * keeps the settings present when the formatter was made. The parameterized suites run FormatCase
 * and ParseCase rows over several locales and zones. The DateTimeFormatterTest fixture starts the
 * other tests in en_US and UTC, and several of them change single Windows patterns with
 * SetLocaleInfoW before creating the formatter.
 */
#include "framework/formatting/DateTimeFormatters.h"
#include "runtime/win/WinCallFailures.h"
#include "tests/framework/formatting/UnusableLocale.h"
#include "tests/framework/formatting/WinterAfternoon.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace kx::formatting;

// 2026-07-01 22:30 UTC: summer time, and already 2 July in Berlin.
constexpr int64 kSummerNight = 1782945000000;
// 2038-01-19 03:14:08 UTC, one second beyond 32-bit seconds.
constexpr int64 kBeyond2038 = 2147483648000;

// Wraps milliseconds since 1970 UTC as a set OptionalTime; a value-initialized OptionalTime,
// written {}, is the unset time the formatters turn into empty text.
constexpr OptionalTime At(int64 iMilliseconds) {
    return {true, iMilliseconds};
}

// One row of the format suites: withTime 1 adds the clock to the date, editStyle 1 writes a
// four-digit year (1/2/2026 against 1/2/26), and expected is the UTF-8 text Format must return in
// that locale and zone.
struct FormatCase {
    const char* locale;
    const char* zone;
    uint32 withTime;
    uint32 editStyle;
    int64 milliseconds;
    const char* expected;
};

// gtest finds this overload by argument lookup and uses it to name a failing row in its output;
// the expected text is left out.
void PrintTo(const FormatCase& iCase, std::ostream* oStream) {
    *oStream << iCase.locale << " " << iCase.zone << " time " << iCase.withTime << " edit " << iCase.editStyle
             << " " << iCase.milliseconds;
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsAsTheUserAsked) {
    const FormatCase& c = GetParam();
    RegionalSettingsScope settings(c.locale, c.zone);
    EXPECT_EQ(CreateDateTimeFormatter(c.withTime, c.editStyle)->Format(At(c.milliseconds)), c.expected);
}

// The same instants move with each zone. The UTC row shows 3:04 PM, so New York shows 10:04 AM,
// Berlin 16:04 and Kolkata 20:34, while kSummerNight is 6:30 PM on the UTC day in New York and
// 00:30 the next day in Berlin. In the date-only rows below, 1767366000000 is 15:00 UTC; adding
// New York's five hours gives 20:00 on the same day, so 1/2/26 stays. The ar_EG rows follow the
// same date-only day rule.
INSTANTIATE_TEST_SUITE_P(
    DateAndTime, FormatTest,
    testing::Values(FormatCase{"en_US", "America/New_York", 1, 0, kWinterAfternoon, "1/2/26 10:04 AM"},
                    FormatCase{"en_US", "America/New_York", 1, 0, kSummerNight, "7/1/26 6:30 PM"},
                    FormatCase{"en_US", "UTC", 1, 1, kWinterAfternoon, "1/2/2026 3:04 PM"},
                    FormatCase{"de_DE", "Europe/Berlin", 1, 0, kWinterAfternoon, "02.01.26 16:04"},
                    FormatCase{"de_DE", "Europe/Berlin", 1, 0, kSummerNight, "02.07.26 00:30"},
                    FormatCase{"fi_FI", "Europe/Berlin", 1, 1, kWinterAfternoon, "2.1.2026 16.04"},
                    FormatCase{"ko_KR", "Asia/Kolkata", 1, 0, kWinterAfternoon,
                               "26-01-02 \xEC\x98\xA4\xED\x9B\x84 8:34"},
                    FormatCase{"ja_JP", "Asia/Kolkata", 1, 0, kWinterAfternoon, "26/01/02 20:34"},
                    FormatCase{"en_US", "UTC", 1, 0, kBeyond2038, "1/19/38 3:14 AM"}));

// A date-only formatter shows GMT's day, moved later by the zone's offset in zones west of UTC.
INSTANTIATE_TEST_SUITE_P(
    DateOnly, FormatTest,
    testing::Values(FormatCase{"en_US", "UTC", 0, 0, kWinterAfternoon, "1/2/26"},
                    FormatCase{"en_US", "UTC", 0, 1, kWinterAfternoon, "1/2/2026"},
                    // 20:00 UTC + 5 hours is the next day in GMT.
                    FormatCase{"en_US", "America/New_York", 0, 0, 1767384000000, "1/3/26"},
                    FormatCase{"en_US", "America/New_York", 0, 0, 1767366000000, "1/2/26"},
                    // East of UTC nothing moves: 23:30 UTC stays 2 January.
                    FormatCase{"de_DE", "Europe/Berlin", 0, 0, 1767396600000, "02.01.26"},
                    FormatCase{"ja_JP", "Asia/Kolkata", 0, 1, kWinterAfternoon, "2026/01/02"},
                    FormatCase{"de_DE", "UTC", 0, 1, -3600000, "31.12.1969"}));

// ICU writes Arabic-Indic digits for ar_EG, so Windows' text is shown, on the user's clock for a
// formatter with time.
INSTANTIATE_TEST_SUITE_P(
    WindowsFallback, FormatTest,
    testing::Values(FormatCase{"ar_EG", "Europe/Berlin", 1, 0, kWinterAfternoon, "02/01/26 04:04 \xD9\x85"},
                    FormatCase{"ar_EG", "Europe/Berlin", 1, 1, kSummerNight, "02/07/2026 12:30 \xD8\xB5"},
                    FormatCase{"ar_EG", "UTC", 1, 0, kBeyond2038, "19/01/38 03:14 \xD8\xB5"},
                    FormatCase{"ar_EG", "America/New_York", 0, 0, 1767384000000, "03/01/26"},
                    FormatCase{"ar_EG", "UTC", 0, 1, -3600000, "31/12/1969"}));

class DateTimeFormatterTest : public testing::Test {
protected:
    // Built with the fixture, before the test body, so each test starts in en_US and UTC, and any
    // Windows pattern a test sets lands on top of these settings.
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

// For both formatter kinds, an unset time gives empty text on every path, and in en_US
// GetEmptyText is empty too.
TEST_F(DateTimeFormatterTest, UnsetTimesGiveEmptyTexts) {
    for (uint32 withTime : {0u, 1u}) {
        const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(withTime, 0);
        EXPECT_EQ(formatter->Format({}), "");
        EXPECT_EQ(formatter->FormatWithHost({}, 1, 1), "");
        EXPECT_EQ(formatter->FormatWithWindows({}), "");
        EXPECT_EQ(formatter->GetEmptyText(), "");
    }
}

// en_US's Windows patterns M/d/yyyy and h:mm:ss tt become M/d/yy h:mm a for a non-edit formatter
// with time: the year is cut to two digits, the seconds go and tt turns into ICU's a. The
// edit-style date keeps M/d/yyyy.
TEST_F(DateTimeFormatterTest, TellsItsKindPatternAndLocale) {
    const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(1, 0);
    EXPECT_EQ(formatter->HasTime(), 1u);
    EXPECT_EQ(formatter->IsEditStyle(), 0u);
    EXPECT_EQ(formatter->GetPattern(), "M/d/yy h:mm a");
    EXPECT_EQ(formatter->GetLocaleName(), "en_US");
    const DateTimeFormatterPtr edit = CreateDateTimeFormatter(0, 1);
    EXPECT_EQ(edit->HasTime(), 0u);
    EXPECT_EQ(edit->IsEditStyle(), 1u);
    EXPECT_EQ(edit->GetPattern(), "M/d/yyyy");
}

TEST_F(DateTimeFormatterTest, ANarrowNoBreakSpaceBeforeTheMarkerBecomesABlank) {
    // U+202F before tt must end up as a plain space, so the pattern equals the en_US default.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, u"h:mm:ss\u202Ftt"), TRUE);
    EXPECT_EQ(CreateDateTimeFormatter(1, 0)->GetPattern(), "M/d/yy h:mm a");
}

// ddd shows the short day name and gg the era, Windows' single t still yields the full PM, and
// yyyy is shortened as in the default pattern.
TEST_F(DateTimeFormatterTest, DayNamesErasAndShortMarkersOfWindowsPatternsAreShown) {
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, u"ddd gg M/d/yyyy"), TRUE);
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, u"h:mm t"), TRUE);
    EXPECT_EQ(CreateDateTimeFormatter(1, 0)->Format(At(kWinterAfternoon)), "Fri AD 1/2/26 3:04 PM");
}

// The letter j passes creation; the failure comes only when Format runs, as a runtime_error with
// the fixed text "Format() failure".
TEST_F(DateTimeFormatterTest, APatternLetterICUCannotFormatThrows) {
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, u"M/d/yyyy j"), TRUE);
    const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(0, 0);
    try {
        formatter->Format(At(kWinterAfternoon));
        FAIL() << "no exception";
    } catch (const std::runtime_error& iError) {
        EXPECT_STREQ(iError.what(), "Format() failure");
    }
}

// With a locale ICU refuses, CreateDateTimeFormatter throws instead of returning a formatter.
TEST_F(DateTimeFormatterTest, AnUnusableLocaleFailsTheCreation) {
    ChooseLocaleICUCannotUse(u"M/d/yyyy");
    try {
        CreateDateTimeFormatter(0, 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& iError) {
        EXPECT_STREQ(iError.what(), "CreateDateTimeFormatter() failure");
    }
}

// GetAmPmStrings returns the morning and evening texts in UTF-8, morning first; each row puts its
// own settings over the fixture's.
TEST_F(DateTimeFormatterTest, GivesTheLocalesAmPmTexts) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "AM", "PM"},
        {"ko_KR", "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84"},
        {"ar_EG", "\xD8\xB5", "\xD9\x85"},
    };
    for (const auto& [locale, am, pm] : cases) {
        RegionalSettingsScope settings(locale, "UTC");
        EXPECT_EQ(CreateDateTimeFormatter(1, 0)->GetAmPmStrings(),
                  std::make_pair(std::string(am), std::string(pm)));
    }
}

// FormatWithHost takes the time and edit flags per call instead of the formatter's own. It reads
// the Windows short date pattern at the call, so a pattern set after the formatter was made is
// used at once, with every yyyy cut to yy.
TEST_F(DateTimeFormatterTest, FormatsWithTheHostsTexts) {
    const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(1, 0);
    EXPECT_EQ(formatter->FormatWithHost(At(kWinterAfternoon), 1, 0), "1/2/26 3:04 PM");
    EXPECT_EQ(formatter->FormatWithHost(At(kWinterAfternoon), 1, 1), "1/2/2026 3:04 PM");
    EXPECT_EQ(formatter->FormatWithHost(At(kWinterAfternoon), 0, 0), "1/2/26");
    // Every occurrence of the year is shortened.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, u"yyyy-MM-dd/yyyy"), TRUE);
    EXPECT_EQ(formatter->FormatWithHost(At(kWinterAfternoon), 0, 0), "26-01-02/26");
}

// FormatWithWindows takes no flags; it follows the withTime and editStyle the formatter was
// created with.
TEST_F(DateTimeFormatterTest, FormatsWithWindowsInTheFormattersStyle) {
    EXPECT_EQ(CreateDateTimeFormatter(0, 0)->FormatWithWindows(At(kWinterAfternoon)), "1/2/26");
    EXPECT_EQ(CreateDateTimeFormatter(0, 1)->FormatWithWindows(At(kWinterAfternoon)), "1/2/2026");
    EXPECT_EQ(CreateDateTimeFormatter(1, 0)->FormatWithWindows(At(kWinterAfternoon)), "1/2/26 3:04 PM");
}

TEST_F(DateTimeFormatterTest, WindowsLeavesOutTheMarkerOfA24HourClock) {
    // A 24-hour Windows time pattern loses its tt along with the seconds, so 15:04 is shown with
    // no marker.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, u"HH:mm:ss tt"), TRUE);
    EXPECT_EQ(CreateDateTimeFormatter(1, 0)->FormatWithWindows(At(kWinterAfternoon)), "1/2/26 15:04");
}

// ar_EG goes through Windows. GetTimeFormatEx failing with error 5 replaces only the time part
// with the error text, while the date part is still shown.
TEST_F(DateTimeFormatterTest, AWindowsFailureIsShownInPlaceOfItsPart) {
    RegionalSettingsScope settings("ar_EG", "UTC");
    FailWinCall(WinCall::kGetTimeFormatEx, 5);
    EXPECT_EQ(CreateDateTimeFormatter(1, 0)->Format(At(kWinterAfternoon)),
              "02/01/26 GetTimeFormatEx() Error: 5");
}

// text is the input, and milliseconds is the UTC instant Parse must store for it.
struct ParseCase {
    const char* locale;
    const char* zone;
    uint32 withTime;
    uint32 editStyle;
    const char* text;
    int64 milliseconds;
};

// Prints only the locale and the input text, the parts that tell rows apart in gtest's output.
void PrintTo(const ParseCase& iCase, std::ostream* oStream) {
    *oStream << iCase.locale << " " << iCase.text;
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

// In New York, 10:04 AM plus five hours is 15:04 UTC, 1767366240000. A date-only text gives
// midnight UTC with no shift, and formatting that midnight in New York adds five hours to reach
// 05:00 on the same day, so the date reads back unchanged.
TEST_P(ParseTest, ReadsTheWholeText) {
    const ParseCase& c = GetParam();
    RegionalSettingsScope settings(c.locale, c.zone);
    OptionalTime time;
    // Parse returns true only when it has read the whole text.
    ASSERT_TRUE(CreateDateTimeFormatter(c.withTime, c.editStyle)->Parse(c.text, time));
    EXPECT_TRUE(time.set);
    EXPECT_EQ(time.milliseconds, c.milliseconds);
}

// 1767312000000 is 2026-01-02 00:00 UTC; 1767366240000 is 15:04 UTC that day.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseTest,
    testing::Values(ParseCase{"en_US", "UTC", 1, 0, "1/2/26 3:04 PM", 1767366240000},
                    ParseCase{"en_US", "America/New_York", 1, 0, "1/2/26 10:04 AM", 1767366240000},
                    ParseCase{"de_DE", "Europe/Berlin", 1, 0, "02.01.26 16:04", 1767366240000},
                    // No zone shift when parsing a date, west of UTC either.
                    ParseCase{"en_US", "America/New_York", 0, 0, "1/2/26", 1767312000000},
                    ParseCase{"de_DE", "UTC", 0, 1, "02.01.2026", 1767312000000},
                    ParseCase{"ko_KR", "Asia/Kolkata", 1, 0, "26-01-02 \xEC\x98\xA4\xED\x9B\x84 8:34",
                              1767366240000}));

// An empty text is accepted and clears the time instead of being refused.
TEST_F(DateTimeFormatterTest, AnEmptyTextIsNoTime) {
    OptionalTime time = At(5);
    EXPECT_TRUE(CreateDateTimeFormatter(1, 0)->Parse("", time));
    EXPECT_FALSE(time.set);
}

TEST_F(DateTimeFormatterTest, ATextNotReadToItsEndIsRefusedAndChangesNothing) {
    const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(0, 0);
    // Refused: a trailing letter or space, month 13, a day the month lacks, no digits, no year; in
    // each case time keeps its earlier value, 5.
    for (const char* text : {"1/2/26x", "1/2/26 ", "13/2/26", "2/30/26", "x", "1/2"}) {
        OptionalTime time = At(5);
        EXPECT_FALSE(formatter->Parse(text, time)) << text;
        EXPECT_TRUE(time.set);
        EXPECT_EQ(time.milliseconds, 5);
    }
}

// The edit-style pattern with time holds hours and minutes but a four-digit year, so kBeyond2038
// (03:14:08) reads back as 03:14:00, 8000 ms earlier.
TEST_F(DateTimeFormatterTest, FormattedTextsParseBack) {
    const DateTimeFormatterPtr formatter = CreateDateTimeFormatter(1, 1);
    OptionalTime time;
    ASSERT_TRUE(formatter->Parse(formatter->Format(At(kBeyond2038)), time));
    EXPECT_EQ(time.milliseconds, kBeyond2038 - 8000) << "to the minute";
}

} // namespace
