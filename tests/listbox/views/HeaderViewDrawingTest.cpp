/*
 * Tests that draw the list box's title strip into the fixture's recording port and check what it
 * paints. Most tests compare the fills, stroked lines and texts in drawing order, each with the
 * colour set before it. Others check where the sort-mark buttons are placed and whether they show,
 * when nothing is drawn at all, and the strip's pixels once the whole panel is painted into a
 * picture. Shapes folds the port's call log into one string per shape, so the expectations read as
 * geometry.
 */
#include "framework/frame/PlugInState.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "runtime/base/OperationLog.h"
#include "runtime/graphics/ports/PicturePort.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "tests/host/graphics/DevelopedPicture.h"
#include "tests/listbox/views/HeaderViewFixture.h"

#include <charconv>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class HeaderViewDrawingTest : public HeaderViewFixture {
protected:
    // std::to_chars without a format writes the shortest text that reads back to the same double,
    // so 19.0 prints as "19".
    static std::string Number(double iValue) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, iValue).ptr);
    }
    // A grey as the three components of a SetRGBColor call: Gray(115) repeats 115 / 255 three
    // times.
    static std::string Gray(int iLevel) {
        const std::string level = Number(iLevel / 255.0);
        return level + " " + level + " " + level;
    }
    static std::string Line(PMReal iX1, PMReal iY1, PMReal iX2, PMReal iY2) {
        return "MoveTo " + Number(iX1) + " " + Number(iY1) + " LineTo " + Number(iX2) + " " + Number(iY2);
    }

    // The strip's fills and lines, each with the colour set before it: "r g b | FillRect l t r b" and
    // "r g b | MoveTo x y LineTo x y"; and its texts.
    std::vector<std::string> Shapes() {
        std::vector<std::string> shapes;
        std::string color;
        std::string line;
        // Only colours, fills, path steps, strokes and texts are kept; every other call is
        // skipped.
        for (const host::GraphicsCall& call : Port().Calls()) {
            const std::string text = call.ToString();
            // Keeps the arguments, the text after the operation's name, as the colour of the
            // shapes that follow.
            if (call.operation == "SetRGBColor")
                color = text.substr(text.find(' ') + 1);
            else if (call.operation == "FillRect")
                shapes.push_back(color + " | " + text);
            else if (call.operation == "MoveTo" || call.operation == "LineTo")
                line += (line.empty() ? "" : " ") + text;
            else if (call.operation == "Stroke") {
                // A stroke closes the path built up since the last stroke and pairs it with the
                // current colour; the path then starts over.
                shapes.push_back(color + " | " + line);
                line.clear();
            } else if (call.operation == "ShowText")
                shapes.push_back(text);
        }
        return shapes;
    }
};

TEST_F(HeaderViewDrawingTest, TitlesLieAtTheRowsCellsWithSeparatorsAndLines) {
    Build();
    AddColumns({100.0, 50.0});
    DrawStrip();
    // The strip is 250 x 20: the bottom line on its last row, titles from x 0 to 99 and 101 to 150, the
    // separator at 100, the line after the last title at 151, the empty rest from 152 to the right end.
    EXPECT_THAT(Shapes(),
                ElementsAre(Gray(115) + " | " + Line(0, 19, 30000, 19), Gray(229) + " | FillRect 0 0 99 19",
                            "ShowText 3 13 font 263 \"C1\"", Gray(177) + " | " + Line(100, 0, 100, 19),
                            Gray(229) + " | FillRect 101 0 150 19", "ShowText 104 13 font 263 \"C2\"",
                            Gray(115) + " | " + Line(151, 0, 151, 19),
                            Gray(229) + " | FillRect 152 0 251 19"));
    // The port's state is saved before anything is drawn.
    EXPECT_EQ(Port().Calls().front().operation, "SaveState");
}

TEST_F(HeaderViewDrawingTest, TheDarkUIDrawsDarkerGreys) {
    Build();
    AddColumns({100.0});
    // Switches to the dark palette before drawing.
    Graphics().SetUIBright(false);
    DrawStrip();
    const std::vector<std::string> shapes = Shapes();
    // One column gives five shapes: the bottom line, the title's fill and text, the line after it
    // at 100 and the empty rest.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0], Gray(57) + " | " + Line(0, 19, 30000, 19));
    EXPECT_EQ(shapes[1], Gray(120) + " | FillRect 0 0 99 19");
    // With one column, x 100 holds the line after the last title, which takes the bottom line's
    // grey.
    EXPECT_EQ(shapes[3], Gray(57) + " | " + Line(100, 0, 100, 19));
}

TEST_F(HeaderViewDrawingTest, APressedTitleHasTheSessionsPressedColourUnlessHeldAtItsEdge) {
    Build();
    AddColumns({100.0, 50.0});
    const std::string pressed = Gray(200);
    // Column 2's title itself is pressed (edge 0), not its resize edge.
    Strip().SetPressedColumn(2, 0);
    DrawStrip();
    // Shape 4 is column 2's fill: after the bottom line, column 1's fill and text, and the
    // separator.
    EXPECT_EQ(Shapes()[4], pressed + " | FillRect 101 0 150 19");
    // The pressed title's text in the pressed title's text colour (code 0: black in the bright UI).
    const std::vector<std::string> texts = Port().Texts();
    const auto text = std::find(texts.begin(), texts.end(), "ShowText 104 13 font 263 \"C2\"");
    ASSERT_NE(text, texts.end());
    // The colour is set by the call just before the text.
    EXPECT_EQ(*(text - 1), "SetRGBColor 0 0 0");

    // Edge 1 holds column 2's resize edge, so its title keeps the normal fill.
    Strip().SetPressedColumn(2, 1);
    DrawStrip();
    EXPECT_EQ(Shapes()[4], Gray(229) + " | FillRect 101 0 150 19");
}

TEST_F(HeaderViewDrawingTest, AStripWithoutColumnsIsFilledWhole) {
    Build();
    DrawStrip();
    // Without columns, the line after the last title falls at the strip's width, 250.
    EXPECT_THAT(Shapes(),
                ElementsAre(Gray(115) + " | " + Line(0, 19, 30000, 19),
                            Gray(115) + " | " + Line(250, 0, 250, 19), Gray(229) + " | FillRect 0 0 251 19"));
}

TEST_F(HeaderViewDrawingTest, AStripScrolledSidewaysFillsWhatItShowsBeyondItsFrame) {
    Build();
    AddColumns({200.0, 50.0});
    ScrollPanoramaTo(InterfacePtr<IPanorama>(TitleStripView()).get(), PMPoint(30.0, 0.0), 1, nullptr);
    DrawStrip();
    // The titles end at 250; the strip shows 30 to 280.
    EXPECT_EQ(Shapes().back(), Gray(229) + " | FillRect 252 0 281 19");
}

TEST_F(HeaderViewDrawingTest, NothingIsDrawnWithoutTitleHeightLinkVisibilityOrAfterDeinitialisation) {
    Build();
    AddColumns({100.0});
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> undo;
    };
    // The cases run in order, and each is undone before the next, so each one checks a single
    // cause. "not linked" has no undo, so it must stay last.
    for (const Case& each : {
             Case{"title height 0", [&] { Attributes()->SetTitleHeight(0.0, 0); },
                  [&] { Attributes()->SetTitleHeight(20.0, 0); }},
             Case{"hidden", [&] { TitleStripView()->Hide(); }, [&] { TitleStripView()->Show(kTrue); }},
             Case{"de-initialised", [&] { PlugInState = kPlugInDeinitRequested; },
                  [&] { PlugInState = kPlugInRunning; }},
             Case{
                 "not linked",
                 [&] {
                     // Unlinks the rows view's panorama from the strip.
                     ListBoxPanoramaOf(InterfacePtr<IPanorama>(RowsView()).get())->SetLinkedPanorama(nullptr);
                 },
                 [] {}},
         }) {
        each.setUp();
        DrawStrip();
        // DrawStrip clears the port first, so any call at all fails the case.
        EXPECT_THAT(Port().Calls(), IsEmpty()) << each.what;
        each.undo();
    }
}

TEST_F(HeaderViewDrawingTest, SortedTitlesShowTheirKeysButtonOverTheTitlesRightEnd) {
    Build();
    AddColumns({100.0, 50.0});
    // Two sort keys, one for each column.
    Attributes()->SetSortColumn(1, 2);
    Attributes()->SetSortColumn(2, 1);
    DrawStrip();
    // Key 2 ascending: button 0x81C59 over x 142 to 153 of the strip, which lies at (10, 15) in the panel,
    // given in the coordinates of the group at (5, 10) that holds the buttons; 0x81C5E (key 2 descending)
    // is hidden.
    EXPECT_EQ(Edges(Button(1)->GetFrame()), "147 5 158 24");
    // The strip's x 142 is 152 in the panel and 147 in the group; y 0 to 19 is 5 to 24 in the
    // group.
    EXPECT_TRUE(Button(1)->IsVisible());
    EXPECT_FALSE(Button(6)->IsVisible());
    // Strip x 91 to 102, ending 2 past column 1's line at 100, as column 2's mark ends 2 past 151.
    EXPECT_EQ(Edges(Button(0)->GetFrame()), "96 5 107 24");
    EXPECT_TRUE(Button(0)->IsVisible());

    // Column 2 turns descending: its mark moves to the other button of the same key, at the same
    // frame.
    Attributes()->SetColumnSortAscending(2, 0);
    DrawStrip();
    EXPECT_FALSE(Button(1)->IsVisible());
    EXPECT_TRUE(Button(6)->IsVisible());
    EXPECT_EQ(Edges(Button(6)->GetFrame()), "147 5 158 24");
}

TEST_F(HeaderViewDrawingTest, ASortMarkOutsideTheStripIsHiddenUntilTheStripScrollsToIt) {
    Build();
    AddColumns({200.0, 200.0});
    Attributes()->SetSortColumn(2, 2);
    // Column 2's line lies at 401, beyond the 250 the strip shows.
    DrawStrip();
    EXPECT_FALSE(Button(0)->IsVisible());
    ScrollPanoramaTo(InterfacePtr<IPanorama>(TitleStripView()).get(), PMPoint(200.0, 0.0), 1, nullptr);
    DrawStrip();
    EXPECT_TRUE(Button(0)->IsVisible());
    // Scrolled by 200: group x 197 is panel 202, strip view 192, content 392 to 403, again 2 past
    // the line.
    EXPECT_EQ(Edges(Button(0)->GetFrame()), "197 5 208 24");
}

TEST_F(HeaderViewDrawingTest, WithoutTheButtonStyleNoButtonIsTouched) {
    // Title style 0: the sort marks are not buttons.
    Build(/*titleStyle=*/0);
    AddColumns({100.0});
    Attributes()->SetSortColumn(1, 2);
    // Cleared so that only calls made while drawing are counted.
    TheHost().WidgetCalls().Clear();
    DrawStrip();
    EXPECT_THAT(TheHost().WidgetCalls().Lines(), IsEmpty());
    EXPECT_FALSE(Button(0)->IsVisible());
}

TEST_F(HeaderViewDrawingTest, HidingWhatHoldsTheStripHidesEveryTitleButton) {
    Build();
    AddColumns({100.0});
    Attributes()->SetSortColumn(1, 2);
    DrawStrip();
    ASSERT_TRUE(Button(0)->IsVisible());
    TheHost().WidgetCalls().Clear();
    Panel()->Hide();
    for (size_t index = 0; index < kTitleButtonWidgetIDs.size(); ++index)
        EXPECT_FALSE(Button(index)->IsVisible()) << index;
    // One call each for the panel and the ten buttons, including the nine that were already
    // hidden.
    EXPECT_EQ(TheHost().WidgetCalls().Lines().size(), 11u) << "the panel and the ten buttons";
}

TEST_F(HeaderViewDrawingTest, ThePictureShowsTitlesSeparatorsAndTheBottomLine) {
    Build();
    AddColumns({100.0, 50.0});
    // The picture matches the panel's 300 x 200, so window and picture coordinates agree.
    host::PicturePort picture(300, 200);
    host::Window& window = *TheHost().Desktop().Windows().Find(kPanel);
    window.SetPort(&picture);
    Panel()->ForceRedraw(nullptr, kTrue);
    // Detached before the picture, a local, goes out of scope.
    window.SetPort(nullptr);
    DevelopedPicture developed;
    developed.Develop(picture);
    using Pixel = DevelopedPicture::Pixel;
    // The strip lies at (10, 15) in the window, 250 x 20.
    EXPECT_EQ(developed.At(10 + 50, 15 + 5), (Pixel{229, 229, 229})) << "a title's background";
    EXPECT_EQ(developed.At(10 + 100, 15 + 5), (Pixel{177, 177, 177})) << "the separator";
    EXPECT_EQ(developed.At(10 + 151, 15 + 5), (Pixel{115, 115, 115})) << "the line after the last title";
    EXPECT_EQ(developed.At(10 + 200, 15 + 5), (Pixel{229, 229, 229})) << "the empty part";
    EXPECT_EQ(developed.At(10 + 50, 15 + 19), (Pixel{115, 115, 115})) << "the bottom line";
    // Sentinel pixels are ones nothing painted; the strip's whole rectangle in the window is
    // checked.
    EXPECT_EQ(developed.CountIf(10, 15, 260, 35,
                                [](const Pixel& iPixel) { return iPixel == DevelopedPicture::kSentinel; }),
              0)
        << "the strip paints all of itself";
    // The title's text is drawn inside its title.
    EXPECT_GT(
        developed.CountIf(10 + 3, 15, 10 + 99, 15 + 19, [](const Pixel& iPixel) { return iPixel[0] < 100; }),
        0);
}

} // namespace
