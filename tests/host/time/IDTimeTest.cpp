/*
 * Checks IDTime, a count of ticks, against its calendar form, its locale texts, its stream form
 * and its ordering. CalendarOf gathers GetTime's six out-parameters and its success flag into one
 * tuple, so a whole calendar reading compares in one expectation. Dates that do not exist are
 * refused, and so are tick counts past the last second the calendar form can be set to; neither is
 * wrapped into range.
 */
#include "sdk/time/IDTime.h"
#include "runtime/stream/MemoryStream.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinLocale.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// 2026-01-02 15:04:05 UTC.
constexpr uint64 kAfternoonTicks = 134118398450000000;

auto CalendarOf(const IDTime& iTime) {
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const bool16 known = iTime.GetTime(&year, &month, &day, &hour, &minute, &second);
    return std::make_tuple(known, year, month, day, hour, minute, second);
}

TEST(IDTimeTest, TheCalendarFormMatchesTheTicks) {
    IDTime time;
    ASSERT_EQ(time.SetTime(2026, 1, 2, 15, 4, 5), kTrue);
    EXPECT_EQ(time.GetTime(), kAfternoonTicks);
    EXPECT_EQ(CalendarOf(IDTime{kAfternoonTicks}), std::make_tuple(kTrue, 2026, 1, 2, 15, 4, 5));
    int32 year = 0;
    // Null out-pointers are allowed, so a caller can ask for the year alone.
    EXPECT_EQ(time.GetTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr), kTrue);
    EXPECT_EQ(year, 2026);
}

TEST(IDTimeTest, DatesThatDoNotExistLeaveTheTimeAsItWas) {
    IDTime time{kAfternoonTicks};
    // The rows are a day missing from a non-leap February, a day in 1600 that lies outside the
    // accepted range, hour 24, a negative year and a year far too large.
    for (const auto& [year, month, day, hour] :
         {std::make_tuple(2026, 2, 29, 0), std::make_tuple(1600, 12, 31, 0), std::make_tuple(2026, 1, 2, 24),
          std::make_tuple(-1, 1, 1, 0), std::make_tuple(70000, 1, 1, 0)}) {
        EXPECT_EQ(time.SetTime(year, month, day, hour, 0, 0), kFalse) << year << "-" << month << "-" << day;
        // A failed SetTime must leave the stored ticks untouched, and this is checked after every
        // row.
        EXPECT_EQ(time.GetTime(), kAfternoonTicks);
    }
}

TEST(IDTimeTest, BeyondTheCalendarThereIsNoCalendarForm) {
    IDTime lastSecond;
    ASSERT_EQ(lastSecond.SetTime(30827, 12, 31, 23, 59, 59), kTrue);
    // Ten million ticks make one second: the last settable second plus 9'999'999 still reads as
    // that second, while plus 10'000'000 below does not.
    EXPECT_EQ(CalendarOf(IDTime{lastSecond.GetTime() + 9'999'999}),
              std::make_tuple(kTrue, 30827, 12, 31, 23, 59, 59));
    // Windows' file times reach into 30828, which the calendar form cannot be set to.
    for (const uint64 ticks : {lastSecond.GetTime() + 10'000'000, (uint64{1} << 63) - 1, uint64{1} << 63}) {
        // The rows run from just past the last settable second up to the largest value below the
        // top bit and the top bit itself; each gives no calendar form and empty date and time
        // texts.
        EXPECT_EQ(std::get<0>(CalendarOf(IDTime{ticks})), kFalse) << ticks;
        EXPECT_TRUE(IDTime{ticks}.DateToString(kTrue).IsEmpty()) << ticks;
        EXPECT_TRUE(IDTime{ticks}.TimeToString().IsEmpty()) << ticks;
    }
}

struct TextCase {
    const char* locale;
    const char16_t* longDate;
    const char16_t* shortDate;
    const char16_t* time;
};

class IDTimeTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(IDTimeTextTest, TextsFollowTheUsersLocaleInUTC) {
    const TextCase& c = GetParam();
    // The zone does not move the host's texts.
    RegionalSettingsScope settings(c.locale, "Asia/Kolkata");
    const IDTime time{kAfternoonTicks};
    EXPECT_EQ(time.DateToString(kTrue).GetUTF16(), c.longDate);
    EXPECT_EQ(time.DateToString(kFalse).GetUTF16(), c.shortDate);
    EXPECT_EQ(time.TimeToString().GetUTF16(), c.time);
    EXPECT_EQ(time.TimeToString().IsTranslatable(), kFalse);
}

INSTANTIATE_TEST_SUITE_P(Locales, IDTimeTextTest,
                         testing::Values(TextCase{"en_US", u"1/2/2026", u"1/2/26", u"3:04 PM"},
                                         TextCase{"de_DE", u"02.01.2026", u"02.01.26", u"15:04"},
                                         TextCase{"fi_FI", u"2.1.2026", u"2.1.26", u"15.04"},
                                         TextCase{"ko_KR", u"2026-01-02", u"26-01-02", u"오후 3:04"},
                                         TextCase{"ar_EG", u"02/01/2026", u"02/01/26", u"03:04 م"}),
                         [](const auto& iInfo) { return std::string(iInfo.param.locale); });

TEST(IDTimeTest, ALongUserPatternIsRenderedWhole) {
    RegionalSettingsScope settings("en_US", "UTC");
    const std::u16string literal(600, u'x');
    // DateToString(kTrue) uses the short date pattern with its two-digit year widened to four
    // digits, as the 2026 after the literal shows. A 600-character literal must come out whole.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, (u"'" + literal + u"' yy").c_str()),
              TRUE);
    EXPECT_EQ(IDTime{kAfternoonTicks}.DateToString(kTrue).GetUTF16(), literal + u" 2026");
}

TEST(IDTimeTest, QuotedTextOfTheUserPatternKeepsItsLetters) {
    RegionalSettingsScope settings("en_US", "UTC");
    // Doubled quotes inside a quoted run stand for one quote, and quoted letters such as d and y
    // are not read as fields.
    ASSERT_EQ(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, u"'Day''s year' yy"), TRUE);
    EXPECT_EQ(IDTime{kAfternoonTicks}.DateToString(kTrue).GetUTF16(), u"Day's year 2026");
    EXPECT_EQ(IDTime{kAfternoonTicks}.DateToString(kFalse).GetUTF16(), u"Day's year 26");
}

TEST(IDTimeTest, StreamsTheHighHalfFirst) {
    host::MemoryStream writer;
    // Every byte differs, so the expected bytes fix the order, with the most significant byte
    // first.
    IDTime written{0x0123456789ABCDEF};
    written.ReadWrite(&writer);
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
    host::MemoryStream reader(writer.Bytes());
    IDTime read;
    read.ReadWrite(&reader);
    EXPECT_EQ(read, written);
}

TEST(IDTimeTest, ComparesByTicks) {
    EXPECT_LT(IDTime{1}, IDTime{2});
    EXPECT_GT(IDTime{3}, IDTime{2});
    EXPECT_NE(IDTime{3}, IDTime{2});
    EXPECT_EQ(IDTime{}, IDTime{0});
}

} // namespace
