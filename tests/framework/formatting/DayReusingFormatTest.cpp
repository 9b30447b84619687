/*
 * Checks that DayReusingFormat, built from an ICU SimpleDateFormat, gives for every instant the
 * same text the SimpleDateFormat itself gives. SetUp creates the SimpleDateFormat from each case's
 * pattern, locale and zone and then wraps it. ExpectSameText formats one instant both ways and
 * compares the results as UTF-8. One test walks minute by minute across clock changes, the other
 * jumps between random instants, and each case of the instantiation supplies different fields,
 * calendars, digits and zones.
 */
#include "framework/formatting/DayReusingFormat.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

using kx::formatting::DayReusingFormat;

constexpr int64 kMinute = 60 * 1000;
// 86,400,000 ms, a day without clock changes.
constexpr int64 kDay = 24 * 60 * kMinute;
// 2026-03-29 00:00 UTC: Europe's clocks go forward that night, America's went forward three weeks before.
constexpr int64 kEuropeSpringDay = 1774742400000;
// 2026-11-01 00:00 UTC: America's clocks go back that night.
constexpr int64 kAmericaAutumnDay = 1793491200000;

// name becomes the test name suffix, so it may hold only letters, digits and underscores.
struct DayPatternCase {
    const char* name;
    const char* pattern;
    const char* locale;
    const char* zone;
};

// Comparing std::string lets gtest print both texts readably when they differ.
std::string UTF8(const icu::UnicodeString& iText) {
    std::string text;
    iText.toUTF8String(text);
    return text;
}

class DayReusingFormatTest : public testing::TestWithParam<DayPatternCase> {
protected:
    void SetUp() override {
        const DayPatternCase& c = GetParam();
        UErrorCode status = U_ZERO_ERROR;
        mFormat = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(c.pattern),
                                                          icu::Locale(c.locale), status);
        // A failed assertion in SetUp makes gtest skip the test body, so a pattern or locale ICU
        // rejects stops the case here.
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        // adoptTimeZone takes ownership of the new TimeZone; mDays is built after this so it wraps
        // the format with its zone set.
        mFormat->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(c.zone)));
        mDays = std::make_unique<DayReusingFormat>(*mFormat);
    }

    void ExpectSameText(int64 iMilliseconds) {
        icu::UnicodeString expected;
        UErrorCode status = U_ZERO_ERROR;
        mFormat->format(static_cast<UDate>(iMilliseconds), expected, nullptr, status);
        ASSERT_TRUE(U_SUCCESS(status));
        // An ASSERT inside a helper returns only from the helper, so the calling loop goes on and
        // reports later mismatches too.
        ASSERT_EQ(UTF8(mDays->Format(iMilliseconds)), UTF8(expected)) << "at " << iMilliseconds << " ms";
    }

    // Declared first, mFormat is destroyed after mDays, which was built from it.
    std::unique_ptr<icu::SimpleDateFormat> mFormat;
    std::unique_ptr<DayReusingFormat> mDays;
};

// Every minute of three days around each of the year's clock changes, as a list of minutes asks for them.
TEST_P(DayReusingFormatTest, GivesICUsTextForEveryMinuteAcrossClockChanges) {
    // Each day value covers 3 × 1440 = 4320 minutes, from one day before its midnight to two days
    // after it.
    for (const int64 day : {kEuropeSpringDay, kAmericaAutumnDay})
        for (int64 time = day - kDay; time < day + 2 * kDay; time += kMinute)
            ExpectSameText(time);
}

// Times in no order, far apart and close together, with seconds and milliseconds, before 1970 too: the day
// kept changes at nearly every call.
TEST_P(DayReusingFormatTest, GivesICUsTextForScatteredTimes) {
    // The fixed seed 7 gives the same times on every run. 3000 rounds of three checks make 9000,
    // and the range reaches negative values, before 1970. uniform_int_distribution includes both
    // ends, so an offset may be a full day.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int64> anyTime(-4'000'000'000'000, 8'000'000'000'000);
    std::uniform_int_distribution<int64> withinADay(0, kDay);
    for (int32 i = 0; i < 3000; ++i) {
        const int64 time = anyTime(random);
        ExpectSameText(time);
        ExpectSameText(time + withinADay(random));
        ExpectSameText(time - withinADay(random));
    }
}

// Every case runs both tests; the lambda names each instance after its case's name.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DayReusingFormatTest,
    testing::Values(DayPatternCase{"UsShort", "M/d/yy h:mm a", "en_US", "America/New_York"},
                    DayPatternCase{"German24Hours", "dd.MM.yyyy HH:mm", "de_DE", "Europe/Berlin"},
                    DayPatternCase{"SecondsAndZoneName", "HH:mm:ss dd MMM yyyy zzzz", "en_GB",
                                   "Europe/London"},
                    DayPatternCase{"HourFirstKAndWeekday", "k:mm EEEE d MMMM y", "fr_FR", "Europe/Paris"},
                    DayPatternCase{"ZeroBasedTwelveHours", "K:mm a, z, d/M/y", "en_AU", "Australia/Sydney"},
                    DayPatternCase{"ArabicDigits", "d/M/y h:mm a", "ar_EG", "Africa/Cairo"},
                    DayPatternCase{"BuddhistCalendar", "d MMM G y HH:mm", "th_TH", "Asia/Bangkok"},
                    DayPatternCase{"ImperialEra", "Gy/M/d H:mm", "ja_JP@calendar=japanese", "Asia/Tokyo"},
                    DayPatternCase{"Fractions", "yyyy-MM-dd'T'HH:mm:ss.SSS", "en_US", "UTC"},
                    DayPatternCase{"DayPeriods", "d/M/y h B", "en_US", "America/Los_Angeles"},
                    DayPatternCase{"HalfHourZone", "y-MM-dd hh:mm a xxx", "en_IN", "Asia/Kolkata"},
                    DayPatternCase{"NoTimeFields", "EEE d MMM y", "en_US", "Pacific/Apia"}),
    [](const testing::TestParamInfo<DayPatternCase>& i) { return std::string(i.param.name); });

} // namespace
