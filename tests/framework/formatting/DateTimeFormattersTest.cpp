/*
 * Checks the two shared table formatters, a date-only one and a date-and-time one, neither in edit
 * style. GetTableDateFormatter and GetTableDateTimeFormatter make theirs on first use and return
 * that same object afterwards, even when the settings change. RebuildDateTimeFormatters replaces
 * both from the current settings, while code holding an older formatter keeps using it.
 * ReleaseDateTimeFormatters, called in SetUp and TearDown, drops both, so each test starts with
 * none made.
 */
#include "framework/formatting/DateTimeFormatters.h"
#include "runtime/win/WinCallFailures.h"
#include "runtime/win/WinRegionalSettings.h"
#include "tests/framework/formatting/UnusableLocale.h"
#include "tests/framework/formatting/WinterAfternoon.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace kx::formatting;

constexpr OptionalTime kWinterAfternoonTime{true, kWinterAfternoon};

class DateTimeFormattersTest : public testing::Test {
protected:
    // Releasing on both sides keeps a formatter made in one test, with that test's settings, from
    // reaching the next test.
    void SetUp() override { ReleaseDateTimeFormatters(); }
    void TearDown() override { ReleaseDateTimeFormatters(); }

    // Members are built before gtest calls SetUp, so en_US and UTC are in place when the table is
    // released.
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

TEST_F(DateTimeFormattersTest, TheTableFormattersAreMadeOnceOnFirstUse) {
    const DateTimeFormatterPtr date = GetTableDateFormatter();
    ASSERT_TRUE(date);
    EXPECT_EQ(date->HasTime(), 0u);
    EXPECT_EQ(date->IsEditStyle(), 0u);
    EXPECT_EQ(GetTableDateFormatter(), date);

    const DateTimeFormatterPtr dateTime = GetTableDateTimeFormatter();
    ASSERT_TRUE(dateTime);
    EXPECT_EQ(dateTime->HasTime(), 1u);
    EXPECT_EQ(dateTime->IsEditStyle(), 0u);
    EXPECT_EQ(GetTableDateTimeFormatter(), dateTime);
}

// Changing the settings alone does not reach the table: the en_US formatter is still returned
// until the rebuild.
TEST_F(DateTimeFormattersTest, NewSettingsReachOnlyRebuiltFormatters) {
    const DateTimeFormatterPtr before = GetTableDateTimeFormatter();
    RegionalSettingsScope german("de_DE", "Europe/Berlin");
    EXPECT_EQ(GetTableDateTimeFormatter()->Format(kWinterAfternoonTime), "1/2/26 3:04 PM");

    RebuildDateTimeFormatters();
    EXPECT_EQ(GetTableDateTimeFormatter()->Format(kWinterAfternoonTime), "02.01.26 16:04");
    EXPECT_EQ(GetTableDateFormatter()->Format(kWinterAfternoonTime), "02.01.26");
    // A holder of the old one keeps it, with the old settings.
    EXPECT_EQ(before->Format(kWinterAfternoonTime), "1/2/26 3:04 PM");
}

// The rebuild makes the date formatter first and stores it at once, then fails on the
// date-and-time one. The throw leaves a new date formatter made from yyyy-MM-dd with no locale
// name, next to the old date-and-time formatter.
TEST_F(DateTimeFormattersTest, ARebuildStopsAtTheFirstFailure) {
    const DateTimeFormatterPtr oldDate = GetTableDateFormatter();
    const DateTimeFormatterPtr oldDateTime = GetTableDateTimeFormatter();

    ChooseLocaleICUCannotUse(u"yyyy-MM-dd");
    // The date formatter asks for its pattern and then, failing, for the language: it is made for no
    // locale at all. The date-and-time formatter then meets the locale ICU cannot use.
    FailWinCall(WinCall::kGetLocaleInfoW, ERROR_INVALID_PARAMETER, 1, 1);

    EXPECT_THROW(RebuildDateTimeFormatters(), std::runtime_error);
    EXPECT_NE(GetTableDateFormatter(), oldDate);
    EXPECT_EQ(GetTableDateFormatter()->GetPattern(), "yy-MM-dd");
    EXPECT_EQ(GetTableDateFormatter()->GetLocaleName(), "");
    EXPECT_EQ(GetTableDateTimeFormatter(), oldDateTime);
    EXPECT_EQ(oldDate->Format(kWinterAfternoonTime), "1/2/26");
}

// A throw on first use stores nothing, so the next call with usable settings makes the formatter.
TEST_F(DateTimeFormattersTest, AFailedFirstUseLeavesTheFormatterToBeMadeLater) {
    ChooseLocaleICUCannotUse(u"M/d/yyyy");
    EXPECT_THROW(GetTableDateFormatter(), std::runtime_error);

    ASSERT_EQ(SetUserRegionalSettings("en_US", "UTC"), TRUE);
    ASSERT_TRUE(GetTableDateFormatter());
    EXPECT_EQ(GetTableDateFormatter()->Format(kWinterAfternoonTime), "1/2/26");
}

} // namespace
