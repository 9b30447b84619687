/*
 * Tests the list box's two linked panoramas, the rows view and the title strip above it, through
 * the PCSCListBoxPanorama behind each view's IPanorama. It covers the bounds, line steps and page
 * steps, scrolling that stops at the edge of the content, and a sideways scroll that passes from
 * the rows to the strip but not back. It also covers key focus across a scroll, auto-scroll steps
 * at the view's edges, and links that are replaced or left by a panorama that goes. Three case
 * structs drive the parameterised suites, each case's name feeding CaseName.
 */
#include "tests/listbox/ListBoxFixture.h"

#include "framework/widgets/HostObjects.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "tests/support/CaseName.h"

#include <string>
#include <vector>

namespace {

// The rows view is 200.0 wide and 95.0 high: five rows of the row height 20.0, 19.0 apart. The visible
// columns are 60.0, 40.0 and 50.0 wide with a line between each two: 152.0 in all.
class PanoramaTest : public ListBoxFixture {
protected:
    // Dereferences the cast without a check, so the rows view must carry a PCSCListBoxPanorama;
    // Strip needs the same of the title strip.
    PCSCListBoxPanorama& Rows() { return *ListBoxPanoramaOf(Panorama().get()); }
    PCSCListBoxPanorama& Strip() { return *ListBoxPanoramaOf(InterfacePtr<IPanorama>(TitleStrip()).get()); }
    static PMPoint Offset(PCSCListBoxPanorama& iPanorama) { return GetPanoramaScrollOffset(&iPanorama); }
    // Keeps the frame's origin (10.0, 20.0) and its width of 200.0, so only the height changes.
    void SetViewHeight(PMReal iHeight) { RowsView()->SetFrame(PMRect(10.0, 20.0, 210.0, 20.0 + iHeight)); }
    // The first column 300.0 wide: the columns are 392.0 wide in all.
    void WidenColumns() { mAttributes->SetColumnWidth(kTextColumn, 300.0, 0); }
    // The vertical step is the row pitch; the horizontal step is the panorama's own kLineStep.
    PMPoint LineStep(PCSCListBoxPanorama& iPanorama) {
        PMPoint step;
        iPanorama.GetPanoramaDelta(step);
        return step;
    }
    // Only the vertical part of the multiple delta matters for a list that pages up and down.
    PMReal PageStep() {
        PMPoint step;
        Rows().GetPanoramaDeltaMultiple(step);
        return step.Y();
    }
    InterfacePtr<IKeyFocus> KeyFocus() {
        const InterfacePtr<IApplication> application(QueryApplication());
        return InterfacePtr<IKeyFocus>(application.get());
    }
};

// 60 + 40 + 50 plus two 1.0 lines gives 152.0 wide, and ten rows 19.0 apart give 190.0 high; the
// strip reports the rows' bounds through its link.
TEST_F(PanoramaTest, BothPanoramasReportAllColumnsWideAndAllRowsHigh) {
    ShowRows(10);
    EXPECT_EQ(Rows().GetBounds(), PMRect(0.0, 0.0, 152.0, 190.0));
    EXPECT_EQ(Strip().GetBounds(), PMRect(0.0, 0.0, 152.0, 190.0));
    // The scroll offset moves the view over the bounds, not the bounds.
    ScrollTo(0.0, 50.0);
    EXPECT_EQ(Rows().GetBounds(), PMRect(0.0, 0.0, 152.0, 190.0));
    // Rows of their own heights.
    mContent.rowHeights = std::vector<PMReal>(10, 30.0);
    // With variable heights each row's own 30.0 counts, so ten rows are 300.0 high rather than
    // 190.0.
    mAttributes->SetVariableRowHeights(1);
    EXPECT_EQ(Rows().GetBounds(), PMRect(0.0, 0.0, 152.0, 300.0));
    // Without a link the title strip knows no attributes.
    Strip().SetLinkedPanorama(nullptr);
    EXPECT_EQ(Strip().GetBounds(), PMRect(0.0, 0.0, 0.0, 0.0));
}

// Enlarged rows widen the pitch from 19.0 to 21.0. An unlinked strip falls back to one less than
// kLineStep.
TEST_F(PanoramaTest, OneLineIsOneRowPitch) {
    ShowRows(10);
    EXPECT_EQ(LineStep(Rows()), PMPoint(CPanorama::kLineStep, 19.0));
    EXPECT_EQ(LineStep(Strip()), PMPoint(CPanorama::kLineStep, 19.0));
    mAttributes->SetEnlargedRows(1);
    EXPECT_EQ(LineStep(Rows()), PMPoint(CPanorama::kLineStep, 21.0));
    // Without attributes the host's line, less the border line as well.
    Strip().SetLinkedPanorama(nullptr);
    EXPECT_EQ(LineStep(Strip()), PMPoint(CPanorama::kLineStep, CPanorama::kLineStep - 1.0));
}

// rows is how many rows are shown, viewHeight is the rows view's height and page is the expected
// vertical page step.
struct PageCase {
    const char* name;
    int rows;
    PMReal viewHeight;
    PMReal page;
};

class PanoramaPageTest : public PanoramaTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PanoramaPageTest, OnePageIsOneRowLessThanTheRowsThatFit) {
    ShowRows(GetParam().rows);
    SetViewHeight(GetParam().viewHeight);
    EXPECT_EQ(PageStep(), GetParam().page);
}

// 3 rows are 57.0 high, so the page is all of them. 5 rows fill 95.0 exactly, giving 95.0, and 6
// rows still page by the view's 95.0. For a view of one row, (floor (20 / 20 + 0.5) - 1) x 20 is
// 0, which becomes 1.0.
INSTANTIATE_TEST_SUITE_P(Lists, PanoramaPageTest,
                         testing::Values(
                             // (floor (100 / 20 + 0.5) - 1) x 20; (floor (95 / 20 + 0.5) - 1) x 20.
                             PageCase{"long list", 20, 100.0, 80.0},
                             PageCase{"view not a whole number of rows", 20, 95.0, 80.0},
                             PageCase{"every row fits", 3, 100.0, 57.0},
                             PageCase{"rows exactly fill the view", 5, 95.0, 95.0},
                             PageCase{"less than one row more than fits", 6, 95.0, 95.0},
                             // Less than one unit: one unit.
                             PageCase{"view of one row", 20, 20.0, 1.0}),
                         CaseName<PageCase>);

// With a row height of 0.0 the rows-that-fit quotient has no finite value, yet the page step must
// still come out as 1.0.
TEST_F(PanoramaTest, AZeroRowHeightGivesAOneUnitPageNotNoNumber) {
    ShowRows(20);
    mContent.rowHeights = std::vector<PMReal>(20, 19.0);
    mAttributes->SetVariableRowHeights(1);
    mAttributes->SetRowHeight(0.0, 0);
    EXPECT_EQ(PageStep(), 1.0);
}

// ScrollBy returns the distance it actually moved, not the distance asked for.
TEST_F(PanoramaTest, ScrollingByADeltaStaysWithinTheRowsAndColumns) {
    ShowRows(3);
    // A view taller than all rows scrolls nothing.
    EXPECT_EQ(Rows().ScrollBy(PMPoint(0.0, 30.0), 1, nullptr), PMPoint(0.0, 0.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(0.0, 0.0));

    ShowRows(20);
    EXPECT_EQ(Rows().ScrollBy(PMPoint(0.0, 38.0), 1, nullptr), PMPoint(0.0, 38.0));
    // 20 rows are 380.0 high in a 95.0 view, so the offset can reach 285.0. After the first 38.0,
    // only 247.0 of the 1000.0 is left to move.
    EXPECT_EQ(Rows().ScrollBy(PMPoint(0.0, 1000.0), 1, nullptr), PMPoint(0.0, 380.0 - 95.0 - 38.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(0.0, 285.0));
    // The columns fit: nothing scrolls sideways.
    EXPECT_EQ(Rows().ScrollBy(PMPoint(30.0, 0.0), 1, nullptr), PMPoint(0.0, 0.0));
    EXPECT_EQ(Offset(Strip()), PMPoint(0.0, 0.0));
}

// Widened to 392.0, the columns no longer fit the 200.0 view, so a sideways scroll can happen.
TEST_F(PanoramaTest, TheTitleStripFollowsTheRowsSidewaysOnly) {
    ShowRows(20);
    WidenColumns();
    EXPECT_EQ(Rows().ScrollBy(PMPoint(30.0, 19.0), 1, nullptr), PMPoint(30.0, 19.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(30.0, 19.0));
    EXPECT_EQ(Offset(Strip()), PMPoint(30.0, 0.0));
    // The title strip's own scroll leaves the rows alone.
    Strip().ScrollBy(PMPoint(10.0, 0.0), 1, nullptr);
    EXPECT_EQ(Offset(Strip()), PMPoint(40.0, 0.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(30.0, 19.0));

    // Scrolled to an offset, the strip follows and keeps its own vertical offset.
    EXPECT_EQ(Rows().ScrollToLinked(PMPoint(50.0, 57.0), 1, nullptr), PMPoint(-50.0, -57.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(50.0, 57.0));
    EXPECT_EQ(Offset(Strip()), PMPoint(50.0, 0.0));
    Strip().ScrollToLinked(PMPoint(5.0, 0.0), 1, nullptr);
    EXPECT_EQ(Offset(Strip()), PMPoint(5.0, 0.0));
    EXPECT_EQ(Offset(Rows()), PMPoint(50.0, 57.0));
}

// The scroll must leave the rows view's event handler holding key focus.
TEST_F(PanoramaTest, TheListBoxKeepsTheKeyFocusThroughAScroll) {
    ShowRows(20);
    OpenPanel();
    const InterfacePtr<IEventHandler> handler(RowsView());
    ASSERT_EQ(KeyFocus()->HandKeyFocusTo(handler.get(), kTrue), kTrue);
    Rows().ScrollBy(PMPoint(0.0, 19.0), 1, nullptr);
    EXPECT_EQ(Offset(Rows()), PMPoint(0.0, 19.0));
    EXPECT_EQ(KeyFocus()->GetKeyFocusHolder(), handler.get());
}

// scrollY is the rows' vertical offset and pointY is a point in the same coordinates as that
// offset. step is the expected vertical auto-scroll delta.
struct AutoScrollCase {
    const char* name;
    PMReal viewHeight;
    PMReal scrollY;
    PMReal pointY;
    PMReal step;
};

class RowsAutoScrollTest : public PanoramaTest, public testing::WithParamInterface<AutoScrollCase> {};

// 30 rows are 570.0 high; in a view 200.0 high a band's step is the row height 20.0, four times that in the
// outer band.
TEST_P(RowsAutoScrollTest, TheRowsScrollInTheBandsAtTheEdgesOfTheView) {
    ShowRows(30);
    SetViewHeight(GetParam().viewHeight);
    ScrollTo(0.0, GetParam().scrollY);
    // With scrollY 100.0 and a 200.0 view, the view covers 100.0 to 300.0. That is why 99.0 and
    // 301.0 give 0.0 while 100.0 and 299.0 fall in the outer bands. Near the start or end, the
    // step shrinks to the room left: 30.0 above scrollY 30.0, or 570.0 - 200.0 - 360.0 = 10.0
    // below.
    EXPECT_EQ(Rows().GetAutoScrollDelta(PMPoint(50.0, GetParam().pointY)), PMPoint(0.0, GetParam().step));
}

INSTANTIATE_TEST_SUITE_P(
    Points, RowsAutoScrollTest,
    testing::Values(AutoScrollCase{"top band", 200.0, 100.0, 100.0, -80.0},
                    AutoScrollCase{"top band near the start", 200.0, 30.0, 35.0, -30.0},
                    AutoScrollCase{"second band", 200.0, 100.0, 125.0, -20.0},
                    AutoScrollCase{"second band near the start", 200.0, 10.0, 35.0, -10.0},
                    AutoScrollCase{"above the view", 200.0, 100.0, 99.0, 0.0},
                    AutoScrollCase{"middle", 200.0, 100.0, 200.0, 0.0},
                    AutoScrollCase{"bottom band", 200.0, 100.0, 299.0, 80.0},
                    AutoScrollCase{"band above the bottom band", 200.0, 100.0, 270.0, 20.0},
                    AutoScrollCase{"below the view", 200.0, 100.0, 301.0, 0.0},
                    AutoScrollCase{"bottom band near the end", 200.0, 360.0, 559.0, 10.0},
                    AutoScrollCase{"band above the bottom band near the end", 200.0, 360.0, 530.0, 10.0},
                    // A view 30.0 high: steps of 3.0 and 12.0, and the bands overlap. The first band that
                    // holds the point decides, so a point near the top scrolls up.
                    AutoScrollCase{"short view top band", 30.0, 100.0, 105.0, -12.0},
                    AutoScrollCase{"short view top band over the bottom band", 30.0, 100.0, 115.0, -12.0},
                    AutoScrollCase{"short view second band", 30.0, 100.0, 125.0, -3.0}),
    CaseName<AutoScrollCase>);

// hasScrollBar is passed to SetHasScrollBar. scrollX is the strip's starting offset, and step is
// the expected sideways delta for a point at pointX.
struct TitleStripCase {
    const char* name;
    PMReal scrollX;
    uint16 hasScrollBar;
    PMReal pointX;
    PMReal step;
};

class TitleStripAutoScrollTest : public PanoramaTest, public testing::WithParamInterface<TitleStripCase> {};

// The title strip is 200.0 wide over columns 392.0 wide.
TEST_P(TitleStripAutoScrollTest, TheTitleStripScrollsByAThirdOfTheDistanceBeyondItsEdge) {
    ShowRows(5);
    WidenColumns();
    mAttributes->SetHasScrollBar(GetParam().hasScrollBar);
    // Scrolls the strip by itself, leaving the rows at their offset.
    ScrollPanoramaTo(&Strip(), PMPoint(GetParam().scrollX, 0.0), 1, nullptr);
    // Going by the cases, a point 50.0 past the right edge gives 10.0, not 16.7, so steps stop at
    // 10.0. A point 4.0 past gives 1.0 and one 1.4 past gives 0.0, so a third is cut to whole
    // units. From scrollX 190.0 only 392.0 - 200.0 - 190.0 = 2.0 is left, unless the list has a
    // scroll bar.
    EXPECT_EQ(Strip().GetAutoScrollDelta(PMPoint(GetParam().pointX, 10.0)), PMPoint(GetParam().step, 0.0));
}

INSTANTIATE_TEST_SUITE_P(Points, TitleStripAutoScrollTest,
                         testing::Values(TitleStripCase{"far right", 0.0, 0, 250.0, 10.0},
                                         TitleStripCase{"near right", 0.0, 0, 204.0, 1.0},
                                         TitleStripCase{"too near right", 0.0, 0, 201.4, 0.0},
                                         TitleStripCase{"inside", 0.0, 0, 100.0, 0.0},
                                         TitleStripCase{"right near the end", 190.0, 0, 450.0, 2.0},
                                         TitleStripCase{"right near the end beside a scroll bar", 190.0, 1,
                                                        450.0, 10.0},
                                         TitleStripCase{"far left near the start", 5.0, 0, -25.0, -5.0},
                                         TitleStripCase{"left at the start", 0.0, 0, -25.0, 0.0}),
                         CaseName<TitleStripCase>);

// The point at x 250.0 lies beyond the rows' 200.0 width, yet the rows return no sideways step.
TEST_F(PanoramaTest, TheRowsPanoramaDoesNotScrollSidewaysWhileTheMouseIsBesideIt) {
    ShowRows(30);
    WidenColumns();
    EXPECT_EQ(Rows().GetAutoScrollDelta(PMPoint(250.0, 50.0)), PMPoint(0.0, 0.0));
}

// A third panorama, on a boss of its own.
class PanoramaLinkTest : public PanoramaTest {
protected:
    // Defines a class whose only interface is an IPanorama, so a panorama outside the list box can
    // be linked.
    void SetUp() override {
        PanoramaTest::SetUp();
        TheHost().Objects().DefineClass(kLoneBoss, "panorama alone",
                                        {{IPanorama::kDefaultIID, ImplementationID{0x81C5A}}});
    }
    static constexpr ClassID kLoneBoss{0x9B20};
};

// Links are kept on both sides. Linking the lone panorama to the strip unlinks the rows, and
// relinking the rows to the strip unlinks the lone one.
TEST_F(PanoramaLinkTest, ANewLinkReplacesTheOldOneOnBothSides) {
    EXPECT_EQ(Rows().GetLinkedPanorama(), &Strip());
    EXPECT_EQ(Strip().GetLinkedPanorama(), &Rows());

    InterfacePtr<IPanorama> lone(CreateObject<IPanorama>(kLoneBoss));
    ListBoxPanoramaOf(lone.get())->SetLinkedPanorama(&Strip());
    EXPECT_EQ(Strip().GetLinkedPanorama(), ListBoxPanoramaOf(lone.get()));
    EXPECT_EQ(Rows().GetLinkedPanorama(), nullptr);

    // Linked with itself: linked with none.
    Rows().SetLinkedPanorama(&Rows());
    EXPECT_EQ(Rows().GetLinkedPanorama(), nullptr);
    Rows().SetLinkedPanorama(&Strip());
    EXPECT_EQ(ListBoxPanoramaOf(lone.get())->GetLinkedPanorama(), nullptr);
    EXPECT_EQ(Strip().GetLinkedPanorama(), &Rows());
}

// Once the lone panorama is released, the rows' link must be nullptr. Invalidating then records
// only the view's own Invalidate call, and ScrollToLinked still moves the rows.
TEST_F(PanoramaLinkTest, APanoramaThatGoesLeavesNoLinkBehind) {
    ShowRows(5);
    InterfacePtr<IPanorama> lone(CreateObject<IPanorama>(kLoneBoss));
    Rows().SetLinkedPanorama(ListBoxPanoramaOf(lone.get()));
    lone.reset();
    EXPECT_EQ(Rows().GetLinkedPanorama(), nullptr);
    // Nothing reaches for the panorama that went.
    ForgetViewCalls();
    mController->InvalidateViewAndHeader();
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Invalidate"});
    Rows().ScrollToLinked(PMPoint(0.0, 19.0), 1, nullptr);
    EXPECT_EQ(Offset(Rows()), PMPoint(0.0, 19.0));
}

} // namespace
