/*
 * Tests the title strip's geometry and what it invalidates. The tests cover title rects and resize
 * edges for two columns of 100.0 and 50.0, the area repainted as titles are pressed and released,
 * hiding sort-mark buttons, and telling the host about frame changes. SetUp builds the panel and
 * adds the two columns before each test. Invalidated reads the window's update region and then
 * paints, which empties it, so each call reports only what changed since the one before.
 */
#include "runtime/base/OperationLog.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "tests/host/graphics/AreaText.h"
#include "tests/listbox/views/HeaderViewFixture.h"

namespace {

class HeaderViewTitlesTest : public HeaderViewFixture {
protected:
    void SetUp() override {
        HeaderViewFixture::SetUp();
        Build();
        AddColumns({100.0, 50.0});
    }

    host::Window& PanelWindow() { return *TheHost().Desktop().Windows().Find(kPanel); }
    // What was invalidated since the last call, in window coordinates; the strip lies at (10, 15).
    std::string Invalidated() {
        const std::string area = AreaText(PanelWindow().UpdateRegion());
        PanelWindow().Paint();
        return area;
    }
    // iEdge 0 asks for the whole title, 1 for its resize edge.
    std::string TitleRect(uint64 iColumnID, uint16 iEdge) {
        PMRect rect;
        Strip().GetTitleRect(iColumnID, iEdge, &rect);
        return Edges(rect);
    }

    // The target for GetTitleFrame, whose result must be this same pointer.
    PMRect mRect;
};

TEST_F(HeaderViewTitlesTest, TitleRectsAreTheColumnsOrTheirResizeEdges) {
    struct Case {
        uint64 column;
        uint16 edge;
        const char* rect;
    };
    // A resize edge is the title's last 10.0; column 2 starts after column 1's line at 100; an
    // unknown column (7) gives the whole strip.
    for (const Case& each : {Case{1, 0, "0 0 100 20"}, Case{1, 1, "90 0 100 20"}, Case{2, 0, "101 0 151 20"},
                             Case{2, 1, "141 0 151 20"}, Case{7, 0, "0 0 250 20"}})
        EXPECT_EQ(TitleRect(each.column, each.edge), each.rect) << each.column << " edge " << each.edge;

    Attributes()->SetEnlargedTitles(1);
    // 20.0 + 2.0 high, and 100.0 × 1.41 = 141.0 wide.
    EXPECT_EQ(TitleRect(1, 0), "0 0 141 22") << "enlarged: 2.0 taller, a scalable column 1.41 times wider";
    ListBoxPanoramaOf(InterfacePtr<IPanorama>(RowsView()).get())->SetLinkedPanorama(nullptr);
    EXPECT_EQ(TitleRect(1, 0), "0 0 250 19") << "before the link, the strip's frame";
    EXPECT_EQ(Strip().GetTitleFrame(&mRect), &mRect);
    // The title frame is the strip's frame in the panel.
    EXPECT_EQ(Edges(mRect), "10 15 260 35");
}

TEST_F(HeaderViewTitlesTest, PressingAndReleasingInvalidatesThePressedTitle) {
    // Drops whatever building the panel left to repaint.
    Invalidated();
    Strip().SetPressedColumn(1, 0);
    // Title 0..100 × 0..20 less one unit is 0..99 × 0..19; shifted by the strip's (10, 15), it is
    // 10 15 109 34.
    EXPECT_EQ(Invalidated(), "[10 15 109 34]") << "the title less its last unit right and at the bottom";
    Strip().SetPressedColumn(1, 0);
    EXPECT_EQ(Invalidated(), "") << "pressed already";
    Strip().SetPressedColumn(1, 1);
    // The edge 90..100 less one unit, shifted by 10: 100 to 109.
    EXPECT_EQ(Invalidated(), "[100 15 109 34]") << "the resize edge";
    Strip().SetPressedColumn(kInvalidColumnID, 0);
    // The whole title is repainted, although it was the edge that was pressed.
    EXPECT_EQ(Invalidated(), "[10 15 109 34]") << "releasing repaints the title pressed before";
    Strip().SetPressedColumn(kInvalidColumnID, 1);
    EXPECT_EQ(Invalidated(), "") << "nothing is pressed";
    Strip().SetPressedColumn(2, 0);
    // Column 2, 101 to 150 after the unit is taken off, is 111 to 160 in the window.
    EXPECT_EQ(Invalidated(), "[111 15 160 34]");
}

TEST_F(HeaderViewTitlesTest, HidingTheSortMarksOfAPriorityHidesItsTwoButtons) {
    Attributes()->SetSortColumn(1, 2);
    DrawStrip();
    ASSERT_TRUE(Button(0)->IsVisible());
    TheHost().WidgetCalls().Clear();
    // A key's two buttons are hidden, ascending and descending; the other keys' buttons are left
    // alone.
    Strip().HideSortMarkButtons(1);
    EXPECT_THAT(TheHost().WidgetCalls().Lines(), testing::ElementsAre("0x81C58 Hide()", "0x81C5D Hide()"));
    EXPECT_FALSE(Button(0)->IsVisible());
}

TEST_F(HeaderViewTitlesTest, RemovingTheSortKeyHidesItsMark) {
    Attributes()->SetSortColumn(1, 2);
    DrawStrip();
    ASSERT_TRUE(Button(0)->IsVisible());
    // The mark goes without another DrawStrip.
    Attributes()->RemoveSortColumn(1);
    EXPECT_FALSE(Button(0)->IsVisible());
}

TEST_F(HeaderViewTitlesTest, FrameChangesTellTheApplication) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    for (const Case& each : {Case{"move", [&] { Strip().MoveTo(PMPoint(11, 15), kTrue); }},
                             Case{"resize", [&] { Strip().Resize(PMPoint(190, 20), kTrue); }},
                             Case{"new frame", [&] { Strip().SetFrame(PMRect(10, 15, 200, 35), kTrue); }},
                             Case{"enabling", [&] { Strip().ParentsEnableStateChanged(kFalse, kTrue); }}}) {
        // Cleared for each case, so each change must make a call of its own.
        TheHost().UI().ViewGeometryCalls().Clear();
        each.change();
        EXPECT_FALSE(TheHost().UI().ViewGeometryCalls().Lines().empty()) << each.what;
    }
}

} // namespace
