/*
 * Tests DrawCellText, which draws one line of a cell's text, placed by an alignment and shortened
 * to fit the cell. The colour comes from the row state or from the caller. A string key loaded in
 * SetUp is translated before it is drawn, while a WideString is drawn as it stands. The recorded
 * port calls show the text's position, font and string, and the colour set before it. Further
 * tests cover empty translations, a session without interface fonts and failed argument checks.
 */
#include "listbox/painters/CellTextPainter.h"

#include "framework/widgets/CellAlignment.h"
#include "runtime/HostClasses.h"
#include "runtime/graphics/colors/InterfaceColors.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/IInterfaceFontProvider.h"
#include "sdk/text/WideString.h"
#include "tests/listbox/CellPainterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// A cell 60 wide: its text has 56 (3 in from the left, 1 from the right), 9 units of the normal font (6
// each) or 8 of the large one (7 each). Its line is centred in the 16 of the cell's height.
const PMRect kTextCell(10, 20, 70, 36);

class CellTextPainterTest : public CellPainterFixture {
protected:
    // Loads two translated strings, one of them empty, for the key cases below.
    void SetUp() override {
        CellPainterFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({"strings": {
            "0x81C20Title": "Title", "0x81C20Nothing": ""}})"));
    }

    // The text call of one drawn text, or what was drawn instead.
    std::string ShownText() const {
        const std::vector<std::string> drawn = Drawn();
        // A drawn text leaves four calls, with the text call third. Any other count is reported as
        // that count, so a mismatch shows up in the failure message.
        return drawn.size() == 4 ? drawn[2] : "(" + std::to_string(drawn.size()) + " calls)";
    }
    // The colour the text was drawn in.
    PMRGBColor TextColor() {
        // The second recorded call sets the colour, and its first three numbers are read as red,
        // green and blue.
        const std::vector<PMReal>& numbers = Port().Calls().at(1).numbers;
        return {numbers.at(0), numbers.at(1), numbers.at(2)};
    }
};

TEST_F(CellTextPainterTest, TheTextIsPlacedByItsAlignmentAndShortenedToTheCell) {
    struct Case {
        const char* text;
        uint16 alignment;
        uint16 enlarged;
        const char* shown;
    };
    // Positions follow from kTextCell. Left puts x at 10 + 3 = 13. Right puts it at 69 - 4 × 6 =
    // 45, or 69 - 4 × 7 = 41 in the large font. Centre puts it at 13 + (56 - 24) / 2 = 29. A text
    // wider than nine normal units is cut to eight characters plus an ellipsis, and a key is shown
    // by its translation.
    for (Case each : {
             Case{"Anna", kAlignLeft, 0, "ShowText 13 31 font 263 \"Anna\""},
             Case{"Anna", kAlignCenter, 0, "ShowText 29 31 font 263 \"Anna\""},
             Case{"Anna", kAlignRight, 0, "ShowText 45 31 font 263 \"Anna\""},
             Case{"Anna", kAlignRight, 1, "ShowText 41 31 font 265 \"Anna\""},
             Case{"Notes view", kAlignLeft, 0, "ShowText 13 31 font 263 \"Notes vi…\""},
             Case{"Notes view", kAlignRight, 0, "ShowText 15 31 font 263 \"Notes vi…\""},
             Case{"Notes view", kAlignLeft, 1, "ShowText 13 31 font 265 \"Notes v…\""},
             Case{"Notes vie", kAlignLeft, 0, "ShowText 13 31 font 263 \"Notes vie\""},
             Case{"0x81C20Title", kAlignLeft, 0, "ShowText 13 31 font 263 \"Title\""},
         }) {
        Port().Clear();
        DrawCellText(&mContext, kTextCell, PMString(each.text), each.alignment, 1, 0, each.enlarged);
        EXPECT_EQ(ShownText(), each.shown) << each.text << " " << each.alignment << " " << each.enlarged;
    }
}

TEST_F(CellTextPainterTest, APlainTextIsNeverTakenForAKey) {
    // A WideString is drawn unchanged even when it reads like a key, here at x 0 + 3 = 3.
    DrawCellText(&mContext, PMRect(0, 0, 100, 12), WideString(u"0x81C20Title"), kAlignLeft, 1, 0, 0);
    EXPECT_EQ(ShownText(), "ShowText 3 9 font 263 \"0x81C20Title\"");
}

TEST_F(CellTextPainterTest, TheRowStateChoosesTheInterfaceColour) {
    struct Case {
        uint16 enabled;
        uint16 selected;
        int32 colorCode;
    };
    // Codes 0 and 55 differ only in the dark look, 0 and 17 only in the bright one.
    for (bool bright : {true, false}) {
        Graphics().SetUIBright(bright);
        // Each case maps an enabled flag and a selection state to one interface colour code.
        // Running every case under both looks checks that the code is chosen, not a colour fixed
        // for one look. A disabled row uses the same code in every selection state.
        for (Case each : {Case{1, 0, 55}, Case{1, 1, 17}, Case{1, 2, 0}, Case{1, 3, 55}, Case{0, 0, 15},
                          Case{0, 1, 15}, Case{0, 2, 15}}) {
            Port().Clear();
            DrawCellText(&mContext, kTextCell, PMString("Anna"), kAlignLeft, each.enabled, each.selected, 0);
            EXPECT_EQ(TextColor(), host::InterfaceColor(each.colorCode).value())
                << "bright " << bright << ", enabled " << each.enabled << ", selected " << each.selected;
        }
    }
}

TEST_F(CellTextPainterTest, AGivenColourIsMovedTowardsWhiteForADisabledRow) {
    const PMRGBColor color{0.0, 0.5, 1.0};
    // A caller's colour replaces the row state's colour, and the selection leaves it unchanged.
    DrawCellText(&mContext, kTextCell, PMString("Anna"), kAlignLeft, 1, 1, 0, &color);
    EXPECT_EQ(TextColor(), color) << "the selection does not change a given colour";

    Port().Clear();
    DrawCellText(&mContext, kTextCell, PMString("Anna"), kAlignLeft, 0, 0, 0, &color);
    const PMRGBColor drawn = TextColor();
    // A disabled row moves each channel 40% of the way to white: 0 becomes 0.4, 0.5 becomes 0.7,
    // and 1 stays 1.
    EXPECT_DOUBLE_EQ(drawn.red, 0.4);
    EXPECT_DOUBLE_EQ(drawn.green, 0.7);
    EXPECT_DOUBLE_EQ(drawn.blue, 1.0);
}

TEST_F(CellTextPainterTest, ATextThatTranslatesToNothingDrawsNothingAndNeedsNoFont) {
    // Removing the font provider from the session boss and then starting the session leaves no
    // interface fonts to draw with.
    TheHost().Objects().RemoveInterface(host::kSessionBoss, IInterfaceFontProvider::kDefaultIID);
    TheHost().StartSession();
    // An empty text and a key that translates to nothing both succeed and draw nothing. The
    // painter must therefore not ask for a font before it knows there is text.
    for (const char* text : {"", "0x81C20Nothing"}) {
        const Failure failure =
            FailureOf([&] { DrawCellText(&mContext, kTextCell, PMString(text), kAlignLeft, 1, 0, 0); });
        EXPECT_EQ(failure.code, kSuccess) << text;
    }
    EXPECT_TRUE(Drawn().empty());

    const Failure failure =
        FailureOf([&] { DrawCellText(&mContext, kTextCell, PMString("Anna"), kAlignLeft, 1, 0, 0); });
    // Real text without the fonts ends silently, with no alert and nothing drawn.
    EXPECT_EQ(failure.code, SCSilentFailCode) << "without the interface fonts nothing can be drawn";
    EXPECT_TRUE(failure.alerts.empty());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CellTextPainterTest, AMissingContextOrABadAlignmentIsAFailedArgumentCheck) {
    Failure failure =
        FailureOf([] { DrawCellText(nullptr, kTextCell, PMString("Anna"), kAlignLeft, 1, 0, 0); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(959, kNeedsContext)));

    // Alignments 0, 4 and 8 fail the alignment check even for an empty text, so the check comes
    // before the text is looked at.
    for (uint16 alignment : {0, 4, 8}) {
        failure = FailureOf([&] { DrawCellText(&mContext, kTextCell, PMString(""), alignment, 1, 0, 0); });
        EXPECT_EQ(failure.code, SCSilentFailCode) << alignment;
        EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(965, kNeedsAlignment))) << alignment;
    }
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
