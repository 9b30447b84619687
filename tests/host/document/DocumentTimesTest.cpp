/*
 * Tests the UTC time functions. ParseUtcTime turns text into milliseconds since the epoch, or
 * nothing, for a strict form ending in Z within 1601 to 9999. FormatUtcTime turns those
 * milliseconds back into the same text. GlobalTimeFromMillis truncates to the whole second,
 * rounding toward earlier times.
 */
#include "runtime/document/DocumentTimes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One input text and the milliseconds it must parse to, or nullopt where it must be rejected.
struct TimeCase {
    const char* text;
    std::optional<int64> millis;
};

TEST(DocumentTimesTest, OnlyUtcTimesOfTheCalendarAreRead) {
    // A fraction of up to nine digits is cut to milliseconds, so .123456789 gives 123. A tenth
    // digit is rejected. Before the epoch, 23:59:59.250 is one second back plus 250 ms, giving
    // -750. Offsets other than Z, a space for T, an empty fraction, a one-digit month and the year
    // 1600 are all rejected.
    const TimeCase cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2026-12-01T10:00:00Z", 1796119200000},
        {"2026-12-01T10:00:00.5Z", 1796119200500},
        {"2026-12-01T10:00:00.123456789Z", 1796119200123},
        {"2024-02-29T23:59:59Z", 1709251199000},
        {"1601-01-01T00:00:00Z", host::kEarliestDocumentMillis},
        {"9999-12-31T23:59:59.999Z", host::kLatestDocumentMillis},
        {"1969-12-31T23:59:59.250Z", -750},
        {"2025-02-29T00:00:00Z", std::nullopt},
        {"2026-04-31T00:00:00Z", std::nullopt},
        {"2026-12-01T24:00:00Z", std::nullopt},
        {"2026-12-01T10:60:00Z", std::nullopt},
        {"2026-12-01T10:00:60Z", std::nullopt},
        {"1600-12-31T23:59:59Z", std::nullopt},
        {"2026-12-01T10:00:00", std::nullopt},
        {"2026-12-01T10:00:00+01:00", std::nullopt},
        {"2026-12-01 10:00:00Z", std::nullopt},
        {"2026-12-01T10:00:00.Z", std::nullopt},
        {"2026-12-01T10:00:00.1234567890Z", std::nullopt},
        {"2026-1-01T10:00:00Z", std::nullopt},
        {"+026-12-01T10:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const TimeCase& each : cases)
        EXPECT_EQ(host::ParseUtcTime(each.text), each.millis) << each.text;
}

TEST(DocumentTimesTest, TimesGoToTheirTextAndBack) {
    // The cases show that whole seconds format without a fraction and other times with three
    // fraction digits, as in .001.
    for (const char* text : {"1601-01-01T00:00:00Z", "1969-12-31T23:59:59.250Z", "2026-12-01T10:15:07.001Z",
                             "9999-12-31T23:59:59.999Z"})
        EXPECT_EQ(host::FormatUtcTime(host::ParseUtcTime(text).value()), text);
}

TEST(DocumentTimesTest, AGlobalTimeKeepsTheWholeSecondBeforeTheTime) {
    EXPECT_EQ(host::GlobalTimeFromMillis(host::ParseUtcTime("2026-12-01T10:15:59.999Z").value()),
              GlobalTime(2026, 12, 1, 10, 15, 59));
    // One millisecond before the epoch belongs to the last second of 1969, not to the epoch's own
    // second.
    EXPECT_EQ(host::GlobalTimeFromMillis(-1), GlobalTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(host::GlobalTimeFromMillis(host::kEarliestDocumentMillis), GlobalTime(1601, 1, 1, 0, 0, 0));
}

} // namespace
