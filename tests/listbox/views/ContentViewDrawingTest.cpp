/*
 * Tests how the list box rows view paints. It builds the fixture's panel and draws through the
 * view, either whole or clipped to a window rectangle. The results are read from two records: the
 * recording content's calls and the port's graphics calls. Fills() pairs each FillRect with the
 * colour set before it, so stripe and selection colours can be checked row by row. The cases cover
 * bright and dark stripes, the order of backgrounds, cells and row hooks, clipping to an update
 * region, drawing one row or one cell, once-per-paint failure reports, and painting stopping once
 * the plug-in is going away.
 */
#include "framework/frame/PlugInState.h"
#include "listbox/model/ListBoxColumnID.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/graphics/regions/RectangleList.h"
#include "runtime/stream/MemoryStream.h"
#include "tests/listbox/views/ContentViewFixture.h"
#include "win/WinRegions.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ContentViewDrawingTest : public ContentViewFixture {
protected:
    // Writes the view's freshly built settings into mDefaults so ReadBackDefaults can restore
    // them. The port is cleared so drawing done by the build is not counted.
    void SetUp() override {
        ContentViewFixture::SetUp();
        Build();
        ContentView().ReadWrite(&mDefaults, ImplementationID{0x81C53});
        Port().Clear();
    }

    // Draws the whole view, or what meets the window rectangle.
    void Draw(const PMRect* iWindowRectP = nullptr) {
        // A null region draws the whole view.
        HRGN region = nullptr;
        if (iWindowRectP != nullptr) {
            host::RectangleList area;
            // The rectangle is in window coordinates, converted to the system rectangle for the
            // region.
            area.Add(iWindowRectP->ToSys());
            region = host::CreateRegion(area);
        }
        View()->Draw(Port().AsViewPort(), region);
        // The test made the region, so it frees it once the draw returns.
        if (region != nullptr)
            DeleteObject(region);
    }

    // The port's fills, each with the colour set before it: "r g b | l t r b".
    std::vector<std::string> Fills() {
        // The colour carries from call to call: each fill takes the latest colour, and a fill
        // before any colour call gets an empty one.
        std::vector<std::string> fills;
        std::string color;
        for (const host::GraphicsCall& call : Port().Calls()) {
            if (call.operation == "SetRGBColor")
                color = Numbers(call);
            else if (call.operation == "SetGray")
                color = "gray " + Numbers(call);
            else if (call.operation == "FillRect")
                fills.push_back(color + " | " + Numbers(call));
        }
        // Each entry looks like "0.964706 0.964706 0.964706 | 0 0 30000 19".
        return fills;
    }

    // Joined by single spaces with none at the end, e.g. {0, 19, 30000, 38} gives "0 19 30000 38".
    static std::string Numbers(const host::GraphicsCall& iCall) {
        std::ostringstream text;
        for (size_t i = 0; i < iCall.numbers.size(); ++i)
            text << (i > 0 ? " " : "") << iCall.numbers[i];
        return text.str();
    }

    // The view's stored settings as they were made, read back.
    void ReadBackDefaults() {
        // Reads the stored bytes back into the view, undoing any stripe parity or colour a case
        // set.
        host::MemoryStream stream(mDefaults.Bytes());
        ContentView().ReadWrite(&stream, ImplementationID{0x81C53});
    }
    host::MemoryStream mDefaults;

    // Uses the stream's default six significant digits, which is how the port's numbers appear,
    // e.g. Gray(240) gives 0.941176.
    static std::string Color(double iRed, double iGreen, double iBlue) {
        std::ostringstream text;
        text << iRed << " " << iGreen << " " << iBlue;
        return text.str();
    }
    static std::string Gray(int iLevel) { return Color(iLevel / 255.0, iLevel / 255.0, iLevel / 255.0); }
    // The first n fills' colours.
    std::vector<std::string> RowColors(size_t iCount) {
        std::vector<std::string> colors;
        for (const std::string& fill : Fills())
            if (colors.size() < iCount)
                colors.push_back(fill.substr(0, fill.find(" |")));
        return colors;
    }
    // True for the content's per-row hook calls, which start with "Row ".
    static bool IsHook(const std::string& iCall) { return iCall.rfind("Row ", 0) == 0; }
};

// The selection colours are given as RGB scaled by 0.9, e.g. 120 / 255 * 0.9 for green.
TEST_F(ContentViewDrawingTest, RowsAreStripedOrFilledWithTheSelectionColour) {
    const std::string selected = Color(0.0, 120 / 255.0 * 0.9, 215 / 255.0 * 0.9);
    const std::string selectedDark = Color(38 / 255.0 * 0.9, 79 / 255.0 * 0.9, 120 / 255.0 * 0.9);
    struct Case {
        const char* what;
        bool bright;
        uint32 parity;
        bool color1;
        bool color2;
        int selectedRow;
        std::vector<std::string> colors;
    };
    // With parity 1, rows 0 and 2 get the lighter stripe (246) and row 1 the darker (224); parity
    // 0 swaps them. In dark mode with both custom colours, each is scaled by 0.4: (0, 0.5, 1)
    // becomes (0, 0.2, 0.4) and (0.5, 0.25, 0) becomes (0.2, 0.1, 0).
    for (const Case& each : {
             Case{"default", true, 1, false, false, -1, {Gray(246), Gray(224), Gray(246)}},
             Case{"parity 0", true, 0, false, false, -1, {Gray(224), Gray(246), Gray(224)}},
             Case{"dark", false, 1, false, false, -1, {Gray(98), Gray(60), Gray(98)}},
             Case{"colour 1 alone",
                  true,
                  1,
                  true,
                  false,
                  -1,
                  {Color(1, 1, 1), Color(0.5, 0.25, 0), Color(1, 1, 1)}},
             Case{"colour 2 alone",
                  true,
                  1,
                  false,
                  true,
                  -1,
                  {Color(0, 0.5, 1), Color(1, 1, 1), Color(0, 0.5, 1)}},
             Case{"colours, dark",
                  false,
                  1,
                  true,
                  true,
                  -1,
                  {Color(0, 0.2, 0.4), Color(0.2, 0.1, 0), Color(0, 0.2, 0.4)}},
             Case{"selected", true, 1, true, false, 1, {Color(1, 1, 1), selected, Color(1, 1, 1)}},
             Case{"selected, dark", false, 1, false, false, 0, {selectedDark, Gray(60), Gray(98)}},
         }) {
        // These settings stay with the view between cases until ReadBackDefaults puts them back.
        Graphics().SetUIBright(each.bright);
        Services()->SetStripeParity(each.parity);
        if (each.color1)
            Services()->SetStripeColor1(PMRGBColor{0.5, 0.25, 0.0});
        if (each.color2)
            Services()->SetStripeColor2(PMRGBColor{0.0, 0.5, 1.0});
        Controller().ShowRows(&mContent, 3);
        if (each.selectedRow >= 0)
            Controller().Row(each.selectedRow).selected = 1;
        Port().Clear();
        Draw();
        EXPECT_EQ(RowColors(3), each.colors) << each.what;
        // In every case one fill covers row 1 across the full content width, 0 19 30000 38.
        EXPECT_THAT(Fills(), testing::Contains(testing::EndsWith("| 0 19 30000 38"))) << each.what;
        // The view keeps its settings: put them back for the next case.
        ReadBackDefaults();
    }
}

// For each row, the background comes first, then its cells left to right. The Row hooks follow
// only after all rows. Rows are 19 apart; column 1 runs from -1 to 40 and column 2 from 40 to 101.
// The stripe flag alternates 0, 1, 0.
TEST_F(ContentViewDrawingTest, EveryRowHasItsCellsBeforeAnyRowHasItsHook) {
    Controller().ShowRows(&mContent, 3);
    Draw();
    EXPECT_THAT(mContent.calls,
                ElementsAre("Background 0 0 0 30000 19", "Cell 0 col 1 -1 0 40 19 e1 s0 st0",
                            "Cell 0 col 2 40 0 101 19 e1 s0 st0", "Background 1 0 19 30000 38",
                            "Cell 1 col 1 -1 19 40 38 e1 s0 st1", "Cell 1 col 2 40 19 101 38 e1 s0 st1",
                            "Background 2 0 38 30000 57", "Cell 2 col 1 -1 38 40 57 e1 s0 st0",
                            "Cell 2 col 2 40 38 101 57 e1 s0 st0", "Row 0 0 0 30000 19",
                            "Row 1 0 19 30000 38", "Row 2 0 38 30000 57"));
    // Below the rows the widget's own background, down to the visible bottom.
    EXPECT_EQ(Fills().back(), "gray 0.941176 | 0 57 185 167");
}

// With no content and no rows, the single fill starts at 0, and no content call is made.
TEST_F(ContentViewDrawingTest, AListWithoutRowsPaintsItsBackgroundFromTheTop) {
    Controller().ShowRows(nullptr, 0);
    Draw();
    EXPECT_THAT(Fills(), ElementsAre(testing::EndsWith("| 0 0 185 167")));
    EXPECT_THAT(mContent.calls, IsEmpty());
}

// Row 1 gets three child entries, child key 2 is expanded, and the row is not enabled. The two art
// calls' matrices translate to x 2 and 47, inside column 1 (from -1) and column 2 (from 40). Both
// sit at y 24, inside row 1's 19 to 38.
TEST_F(ContentViewDrawingTest, TrianglesStandInTheCellOfTheirChildKey) {
    Graphics().LoadIcons(R"({"pluginID": "0x81C20", "icons": {
        "35550": {"kind": "icon", "width": 9, "height": 9}, "35570": {"kind": "icon", "width": 9, "height": 9}}})");
    Controller().ShowRows(&mContent, 3);
    mContent.children[1] = {SCListBoxChildContentInfo{0, 2, 0, 4.0}, SCListBoxChildContentInfo{1, 2, 0, 4.0},
                            SCListBoxChildContentInfo{0, 1, 0, 0.0}};
    Controller().Row(1).expandedChildKeys = {2};
    Controller().Row(1).enabled = 0;
    Draw();
    std::vector<std::string> art;
    for (const std::string& call : Drawn())
        if (call.find("DrawArt") == 0)
            art.push_back(call);
    // Column 1's cell starts at -1 (it covers the gap), column 2's at 40; a row not enabled dims them.
    EXPECT_THAT(art, ElementsAre("DrawArtDimmed icon 0x81C20:35570 9x9 [1 0 0 1 2 24]",
                                 "DrawArtDimmed icon 0x81C20:35550 9x9 [1 0 0 1 47 24]"));
}

// Row 5 spans content 95 to 114, so the rectangle adds the window offset 38 to both.
TEST_F(ContentViewDrawingTest, OnlyWhatMeetsTheUpdateRegionIsPainted) {
    Controller().ShowRows(&mContent, 10);
    // The rows view's content (0, 0) is window (10, 38).
    const PMRect rowFive(10, 38 + 95, 200, 38 + 114);
    // Only row 5's background, cells and hook are drawn.
    Draw(&rowFive);
    EXPECT_THAT(mContent.calls,
                ElementsAre("Background 5 0 95 30000 114", "Cell 5 col 1 -1 95 40 114 e1 s0 st1",
                            "Cell 5 col 2 40 95 101 114 e1 s0 st1", "Row 5 0 95 30000 114"));

    mContent.calls.clear();
    // Window x 60 to 100 is content 50 to 90, inside column 2 only, and window y 38 to 60 is
    // content 0 to 22, touching rows 0 and 1.
    const PMRect secondColumn(60, 38, 100, 60);
    Draw(&secondColumn);
    // Backgrounds and hooks still span the whole row, while only column 2's cells are drawn.
    EXPECT_THAT(mContent.calls,
                ElementsAre("Background 0 0 0 30000 19", "Cell 0 col 2 40 0 101 19 e1 s0 st0",
                            "Background 1 0 19 30000 38", "Cell 1 col 2 40 19 101 38 e1 s0 st1",
                            "Row 0 0 0 30000 19", "Row 1 0 19 30000 38"));

    mContent.calls.clear();
    Port().Clear();
    // x 220 lies right of the rows view, so nothing is painted.
    const PMRect outside(220, 38, 260, 60);
    Draw(&outside);
    EXPECT_THAT(mContent.calls, IsEmpty());
    EXPECT_THAT(Fills(), IsEmpty());
}

TEST_F(ContentViewDrawingTest, OneRowOrOneCellIsDrawnAtOnce) {
    Controller().ShowRows(&mContent, 3);
    // Drawing one cell makes the background and hook cover that cell's rectangle, 41 to 101. A
    // full draw starts the same column at 40.
    Services()->DrawRow(&mContext, 1, 2);
    EXPECT_THAT(mContent.calls, ElementsAre("Background 1 41 19 101 38",
                                            "Cell 1 col 2 41 19 101 38 e1 s0 st1", "Row 1 41 19 101 38"));
    mContent.calls.clear();
    // kWholeRowColumnID draws the full-width row.
    Services()->DrawRow(&mContext, 1, kWholeRowColumnID);
    EXPECT_THAT(mContent.calls, testing::Contains("Background 1 0 19 30000 38"));
    mContent.calls.clear();
    Port().Clear();
    // Column 7 is not shown, so nothing is drawn or filled.
    Services()->DrawRow(&mContext, 1, 7);
    EXPECT_THAT(mContent.calls, IsEmpty());
    EXPECT_THAT(Fills(), IsEmpty());
}

TEST_F(ContentViewDrawingTest, ACellThatCannotBeDrawnIsReportedOncePerPaint) {
    Controller().ShowRows(&mContent, 3);
    mContent.failingCells = true;
    // Three rows of two failing cells give one alert for the whole draw.
    Draw();
    EXPECT_EQ(AlertTexts().size(), 1u);
    Draw();
    // A second draw is a new paint, so it adds one more.
    EXPECT_EQ(AlertTexts().size(), 2u);
    // Drawing a single row is its own paint and also adds one.
    Services()->DrawRow(&mContext, 1, kWholeRowColumnID);
    EXPECT_EQ(AlertTexts().size(), 3u);
}

TEST_F(ContentViewDrawingTest, NothingIsPaintedOnceThePlugInGoesQuiet) {
    Controller().ShowRows(&mContent, 3);
    // With the plug-in in this state, neither drawing path reaches the port or the content.
    PlugInState = kPlugInDeinitRequested;
    Draw();
    Services()->DrawRow(&mContext, 1, kWholeRowColumnID);
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_THAT(mContent.calls, IsEmpty());
}

} // namespace
