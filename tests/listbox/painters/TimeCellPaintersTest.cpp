/*
 * Tests the two time-cell painters, one taking a host time object and one an optional time, by
 * drawing into the fixture's context and reading back the recording port's calls. Locale and time
 * zone are pinned for each test, so the formatted text is fixed. The cases check that the kind
 * chooses date-only or date-and-time, how the row flags and a passed colour change the text's
 * colour and font, and that unset times draw nothing. They also check that a null context fails an
 * argument check, and that a failing formatter is reported once per open paint scope but once per
 * cell outside one.
 */
#include "listbox/painters/TimeCellPainters.h"

#include "listbox/views/ListBoxPaintScope.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/time/IDTime.h"
#include "tests/framework/formatting/UnusableLocale.h"
#include "tests/framework/formatting/WinterAfternoon.h"
#include "tests/listbox/CellPainterFixture.h"
#include "tests/support/RegionalSettingsScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using kx::formatting::OptionalTime;
using testing::ElementsAre;
using testing::IsEmpty;

// Every expected text below starts at 3, 9 inside this rectangle.
const PMRect kTimeCell(0, 0, 200, 12);

// Built fresh on each call, so every draw gets its own set time value.
IDTime WinterAfternoon() {
    IDTime time;
    time.SetTime(2026, 1, 2, 15, 4, 5);
    return time;
}

class TimeCellPaintersTest : public CellPainterFixture {
protected:
    // One visible cell records four port calls (SaveState, the colour, the text, RestoreState),
    // and the text is the third. Any other count returns a marker such as "(0 calls)", so a
    // mismatch shows in the failure message instead of indexing past the end.
    std::string ShownText() const {
        const std::vector<std::string> drawn = Drawn();
        return drawn.size() == 4 ? drawn[2] : "(" + std::to_string(drawn.size()) + " calls)";
    }

    // Draws one created-time cell as the notes panel does.
    void DrawTimeCell() {
        // Uses the same flag values and no colour as the table cases, so only the alerts differ
        // between draws.
        DrawIDTimeCell(&mContext, kTimeCell, WinterAfternoon(), 1, 0, 0, kTimeCellDateAndTime, nullptr);
    }

    // A member, so en_US and UTC hold from construction to the end of each test.
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

// A case with std::nullopt goes to the host-time painter, any other to the optional-time painter.
// Kind 0 shows that a kind other than date-and-time falls back to the date alone.
TEST_F(TimeCellPaintersTest, TheTableFormattersWriteTheCellLeftAligned) {
    struct Case {
        const char* what;
        int32 kind;
        std::optional<OptionalTime> time;
        const char* shown;
    };
    for (const Case& each : {
             Case{"date and time of a host time", kTimeCellDateAndTime, std::nullopt,
                  "ShowText 3 9 font 263 \"1/2/26 3:04 PM\""},
             Case{"date of a host time", kTimeCellDate, std::nullopt, "ShowText 3 9 font 263 \"1/2/26\""},
             Case{"any other kind is the date", 0, std::nullopt, "ShowText 3 9 font 263 \"1/2/26\""},
             Case{"date and time", kTimeCellDateAndTime, OptionalTime{true, kWinterAfternoon},
                  "ShowText 3 9 font 263 \"1/2/26 3:04 PM\""},
         }) {
        // Clears the port so ShownText counts only this case's calls.
        Port().Clear();
        if (each.time)
            DrawDateTimeCell(&mContext, kTimeCell, *each.time, 1, 0, 0, each.kind, nullptr);
        else
            DrawIDTimeCell(&mContext, kTimeCell, WinterAfternoon(), 1, 0, 0, each.kind, nullptr);
        // The case's label goes into the failure message.
        EXPECT_EQ(ShownText(), each.shown) << each.what;
    }
}

// Two draws land in one port. All three flags set with no colour give text colour 1 1 1 and font
// 265. All flags 0 with a black colour passed give 0.4 grey and font 263.
TEST_F(TimeCellPaintersTest, TheRowFlagsAndTheColourReachTheText) {
    DrawIDTimeCell(&mContext, kTimeCell, WinterAfternoon(), 1, 1, 1, kTimeCellDate, nullptr);
    const PMRGBColor black{0.0, 0.0, 0.0};
    DrawIDTimeCell(&mContext, kTimeCell, WinterAfternoon(), 0, 0, 0, kTimeCellDate, &black);
    EXPECT_THAT(Drawn(), ElementsAre("SaveState", "SetRGBColor 1 1 1", "ShowText 3 9 font 265 \"1/2/26\"",
                                     "RestoreState", "SaveState", "SetRGBColor 0.4 0.4 0.4",
                                     "ShowText 3 9 font 263 \"1/2/26\"", "RestoreState"));
}

// Both an IDTime that was never set and an OptionalTime whose first field is false record nothing,
// not even SaveState.
TEST_F(TimeCellPaintersTest, AnUnsetTimeDrawsAnEmptyCell) {
    DrawIDTimeCell(&mContext, kTimeCell, IDTime(), 1, 0, 0, kTimeCellDateAndTime, nullptr);
    DrawDateTimeCell(&mContext, kTimeCell, OptionalTime{false, kWinterAfternoon}, 1, 0, 0,
                     kTimeCellDateAndTime, nullptr);
    EXPECT_THAT(Drawn(), IsEmpty());
}

// Both painters return SCSilentFailCode on a null context with exactly one alert, but each carries
// its own number, 399 and 426.
TEST_F(TimeCellPaintersTest, AMissingContextIsAFailedArgumentCheck) {
    Failure failure = FailureOf(
        [] { DrawIDTimeCell(nullptr, kTimeCell, IDTime(), 1, 0, 0, kTimeCellDateAndTime, nullptr); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(399, kNeedsContext)));
    failure = FailureOf(
        [] { DrawDateTimeCell(nullptr, kTimeCell, OptionalTime{}, 1, 0, 0, kTimeCellDateAndTime, nullptr); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(426, kNeedsContext)));
}

// A formatter that fails fails in every cell of every paint: each cell is drawn empty, and one alert per
// paint tells of it. A repaint while that alert shows is part of the paint.
TEST_F(TimeCellPaintersTest, AFailingFormatterIsReportedOncePerPaintAndItsCellsStayEmpty) {
    // No cell can be formatted from here on, so every draw below fails inside the painter.
    ChooseLocaleICUCannotUse(u"M/d/yyyy");
    // The same code that RecordingContent reports for its failing cells.
    const std::string reported = BugCode(kCellPainterFileTag, 458);
    {
        // While any scope is open, failures belong to one paint.
        const ListBoxPaintScope paint;
        // Two failing cells still give kSuccess and a single alert.
        const Failure firstCells = FailureOf([&] {
            DrawTimeCell();
            DrawTimeCell();
        });
        EXPECT_EQ(firstCells.code, kSuccess);
        EXPECT_THAT(firstCells.alerts, ElementsAre(reported));
        {
            // A nested scope is still the first paint, so the failure is not reported again.
            const ListBoxPaintScope repaintBehindTheAlert;
            EXPECT_THAT(FailureOf([&] { DrawTimeCell(); }).alerts, IsEmpty());
        }
        // The outer scope is still open after the nested one closes, so nothing new is reported.
        EXPECT_THAT(FailureOf([&] { DrawTimeCell(); }).alerts, IsEmpty());
    }
    {
        // A fresh outermost scope starts a new paint, and the first failure in it reports once.
        const ListBoxPaintScope nextPaint;
        EXPECT_THAT(FailureOf([&] {
                        DrawTimeCell();
                        DrawTimeCell();
                    }).alerts,
                    ElementsAre(reported));
    }
    // Every scope closed when its block ended, so the next draws run outside any paint.
    EXPECT_EQ(ListBoxPaint.openScopes, 0u);
    // Failed cells drew nothing at all.
    EXPECT_THAT(Drawn(), IsEmpty());

    // Outside a paint each cell tells of its own failure.
    EXPECT_THAT(FailureOf([&] {
                    DrawTimeCell();
                    DrawTimeCell();
                }).alerts,
                ElementsAre(reported, reported));
}

} // namespace
