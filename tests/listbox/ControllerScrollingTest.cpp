/*
 * Tests how the list-box controller scrolls its rows view. The scroll calls covered are
 * ScrollRowIntoView with and without a row to align to and with an offset,
 * ScrollContentRowIntoView, GetVisibleRowRange and ScrollSelectionIntoView. Most cases use gtest's
 * value-parameterised suites; each case is a struct that CaseName names and that runs on the rows
 * described above the fixture. The scroll is set with ScrollTo and read back as the panorama's
 * scroll offset. Every expected number is therefore a distance from the top of the first row in
 * that geometry.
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

// 20 rows 19.0 apart (380.0 high) in a rows view 95.0 high: five rows show, the list scrolls 285.0 at most.
class ControllerScrollingTest : public ListBoxFixture {
protected:
    // Reads only the vertical scroll; Scroll returns both parts, for cases that must show the
    // horizontal offset kept.
    PMReal ScrollY() { return GetPanoramaScrollOffset(Panorama().get()).Y(); }
    PMPoint Scroll() { return GetPanoramaScrollOffset(Panorama().get()); }
};

// A start scroll, the row to bring in, an offset that shifts the row's top, and the scroll
// expected after.
struct LeastMovementCase {
    const char* name;
    PMReal scrollY;
    int32 row;
    PMReal offset;
    PMReal newScrollY;
};

class ScrollRowIntoViewTest : public ControllerScrollingTest,
                              public testing::WithParamInterface<LeastMovementCase> {};

TEST_P(ScrollRowIntoViewTest, ARowComesToTheNearestEdgeOfTheView) {
    ShowRows(20);
    ScrollTo(0.0, GetParam().scrollY);
    // With -1 as the other row the controller moves as little as it can. A row below the view ends
    // at the view's bottom: row 10 ends at 209.0, and 209.0 - 95.0 = 114.0. A row above starts at
    // the view's top: row 1 gives 19.0. The offset is taken from the top, so -80.0 puts row 2 at
    // 118.0, which ends at 137.0 and scrolls to 42.0.
    mController->ScrollRowIntoView(GetParam().row, -1, GetParam().offset);
    EXPECT_EQ(ScrollY(), GetParam().newScrollY);
    // Rows already in view, shifted or not, raise no alert.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollRowIntoViewTest,
                         testing::Values(LeastMovementCase{"inside", 0.0, 2, 0.0, 0.0},
                                         LeastMovementCase{"last row inside", 0.0, 4, 0.0, 0.0},
                                         // Row 5 spans 95.0 to 114.0; row 10 190.0 to 209.0.
                                         LeastMovementCase{"just below", 0.0, 5, 0.0, 19.0},
                                         LeastMovementCase{"far below", 0.0, 10, 0.0, 114.0},
                                         LeastMovementCase{"above", 114.0, 1, 0.0, 19.0},
                                         LeastMovementCase{"partly above", 100.0, 5, 0.0, 95.0},
                                         LeastMovementCase{"inside when scrolled", 114.0, 6, 0.0, 114.0},
                                         // The offset shifts the row's top: row 2 as if it stood at 118.0.
                                         LeastMovementCase{"shifted below", 0.0, 2, -80.0, 42.0},
                                         LeastMovementCase{"shifted above", 114.0, 10, 114.0, 76.0}),
                         CaseName<LeastMovementCase>);

// A row count, a start scroll, the row to place, the row whose place it takes, and the scroll
// expected after.
struct PlacingCase {
    const char* name;
    int rows;
    PMReal scrollY;
    int32 row;
    int32 otherRow;
    PMReal newScrollY;
};

class PlaceRowTest : public ControllerScrollingTest, public testing::WithParamInterface<PlacingCase> {};

TEST_P(PlaceRowTest, ARowGoesWhereTheOtherRowStandsAtTheStart) {
    ShowRows(GetParam().rows);
    // The horizontal offset stays as it is.
    mAttributes->SetColumnWidth(kTextColumn, 300.0, 0);
    ScrollTo(30.0, GetParam().scrollY);
    // The row's top goes where the other row's top stands at scroll 0, then clamps to 0.0 through
    // 285.0. Row 10 at 190.0 under row 2 at 38.0 gives 152.0; row 18 at 342.0 clamps to 285.0; row
    // 1 at 19.0 under row 3 at 57.0 gives -38.0, clamped to 0.0.
    mController->ScrollRowIntoView(GetParam().row, GetParam().otherRow, 0.0);
    // The whole point is compared, so a change to the 30.0 horizontal scroll would fail the case.
    EXPECT_EQ(Scroll(), PMPoint(30.0, GetParam().newScrollY));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlaceRowTest,
    testing::Values(PlacingCase{"at the top", 20, 0.0, 10, 0, 190.0},
                    PlacingCase{"at the third row", 20, 0.0, 10, 2, 152.0},
                    PlacingCase{"beyond the end", 20, 0.0, 18, 0, 285.0},
                    PlacingCase{"before the start", 20, 100.0, 1, 3, 0.0},
                    // Row 10's top lies below the view: the row goes one unit above the view's bottom.
                    PlacingCase{"other row below the view", 20, 0.0, 15, 10, 285.0 - 94.0},
                    // An other row beyond the rows is the last row, whose top lies below the view too.
                    PlacingCase{"other row beyond the rows", 20, 0.0, 15, 99, 285.0 - 94.0},
                    // All rows fit: back to the start.
                    PlacingCase{"all rows fit", 3, 20.0, 2, 0, 0.0}),
    CaseName<PlacingCase>);

// Row 2 is 150.0 high, from 38.0 to 188.0; the others 19.0.
TEST_F(ControllerScrollingTest, ARowTallerThanTheViewShowsFromItsTop) {
    ShowRows(20);
    mContent.rowHeights = std::vector<PMReal>(20, 19.0);
    mContent.rowHeights[2] = 150.0;
    // Variable heights are switched on so the content's rowHeights apply: rows 0 and 1 stay 19.0
    // high and row 2 is 150.0.
    mAttributes->SetVariableRowHeights(1);
    for (const PMReal scrollY : {0.0, 50.0, 200.0}) {
        SCOPED_TRACE(scrollY);
        ScrollTo(0.0, scrollY);
        mController->ScrollRowIntoView(2, -1, 0.0);
        // Row 2 cannot fit in the 95.0 view, so its top lands at the view's top from any start,
        // above it or below it.
        EXPECT_EQ(ScrollY(), 38.0);
    }
    // A short row beside it comes to the bottom edge, whatever the rows above.
    ScrollTo(0.0, 0.0);
    mController->ScrollRowIntoView(8, -1, 0.0);
    // Row 8 starts after seven 19.0 rows and the 150.0 row, at 283.0, and ends at 302.0; 302.0 -
    // 95.0 = 207.0.
    EXPECT_EQ(ScrollY(), 19.0 * 8 + 150.0 - 95.0);
}

TEST_F(ControllerScrollingTest, ARowOutsideTheRowsScrollsNothing) {
    ShowRows(20);
    ScrollTo(0.0, 38.0);
    // Both indices lie outside the 20 rows, so each is refused with its own condition and the
    // scroll stays at 38.0.
    ExpectBugAlerts([&] { mController->ScrollRowIntoView(-1, -1, 0.0); },
                    {BugText(kControllerTag, 2155, "iListBoxRow >= 0")});
    ExpectBugAlerts([&] { mController->ScrollRowIntoView(20, 0, 0.0); },
                    {BugText(kControllerTag, 2159, "iListBoxRow < rowsN")});
    EXPECT_EQ(ScrollY(), 38.0);
}

TEST_F(ControllerScrollingTest, TheListBoxKeepsTheKeyFocusWhenItScrollsToARow) {
    ShowRows(20);
    OpenPanel();
    const InterfacePtr<IApplication> application(QueryApplication());
    const InterfacePtr<IKeyFocus> keyFocus(application.get());
    const InterfacePtr<IEventHandler> handler(RowsView());
    // The rows view must hold the key focus before the scroll, or the check below would prove
    // nothing.
    ASSERT_EQ(keyFocus->HandKeyFocusTo(handler.get(), kTrue), kTrue);
    mController->ScrollRowIntoView(10, -1, 0.0);
    EXPECT_EQ(ScrollY(), 114.0);
    EXPECT_EQ(keyFocus->GetKeyFocusHolder(), handler.get());
}

TEST_F(ControllerScrollingTest, AContentRowIsScrolledToWhereItIsShown) {
    ShowRows(20);
    // Content row 10 is list row 10 here, so it scrolls as row 10 does, to 114.0.
    mController->ScrollContentRowIntoView({&mContent, 10}, -1, 0.0);
    EXPECT_EQ(ScrollY(), 114.0);
    // Not shown: nothing.
    mController->ScrollContentRowIntoView({&mContent, 20}, -1, 0.0);
    mController->ScrollContentRowIntoView({nullptr, 1}, -1, 0.0);
    EXPECT_EQ(ScrollY(), 114.0);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{});
}

// A start scroll, whether only wholly shown rows count, and the first row, last row and offset
// expected back.
struct RangeCase {
    const char* name;
    PMReal scrollY;
    bool16 wholly;
    int32 first;
    int32 last;
    PMReal offset;
};

class VisibleRowRangeTest : public ControllerScrollingTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(VisibleRowRangeTest, TheRangeNamesTheRowsInView) {
    ShowRows(20);
    ScrollTo(0.0, GetParam().scrollY);
    // The out values are seeded with 99 so a value the call leaves unwritten shows up as a
    // failure.
    int32 first = 99;
    int32 last = 99;
    PMReal offset = 99.0;
    // At 10.0 the view spans 10.0 to 105.0. Row 0 is cut at its top and row 5 (95.0 to 114.0) at
    // its bottom, so wholly gives 1 to 4 and partly 0 to 5. In both the offset is 9.0, the gap
    // from the view's top down to row 1's top at 19.0.
    mController->GetVisibleRowRange(GetParam().wholly, &first, &last, &offset);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(last, GetParam().last);
    // EXPECT_NEAR because scroll positions such as 18.995 do not sum exactly in floating point.
    EXPECT_NEAR(offset, GetParam().offset, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scrolls, VisibleRowRangeTest,
                         testing::Values(RangeCase{"at the start", 0.0, kTrue, 0, 4, 0.0},
                                         RangeCase{"between rows", 10.0, kTrue, 1, 4, 9.0},
                                         RangeCase{"between rows partly", 10.0, kFalse, 0, 5, 9.0},
                                         // Row 5 ends 0.005 below the view: in view.
                                         RangeCase{"last row just beyond", 18.995, kTrue, 1, 5, 0.005},
                                         RangeCase{"at the end", 285.0, kTrue, 15, 19, 0.0},
                                         RangeCase{"beyond the end", 361.0, kTrue, 19, 19, 0.0}),
                         CaseName<RangeCase>);

TEST_F(ControllerScrollingTest, NoRangeWithoutRowsOrWithOnlyARowTallerThanTheView) {
    int32 first = 99;
    int32 last = 99;
    PMReal offset = 99.0;
    mController->GetVisibleRowRange(kTrue, &first, &last, &offset);
    // With no rows the range is -1 to -1 with offset 0.0.
    EXPECT_EQ(std::vector<PMReal>({PMReal(first), PMReal(last), offset}), std::vector<PMReal>({-1, -1, 0.0}));

    ShowRows(20);
    mContent.rowHeights = std::vector<PMReal>(20, 19.0);
    mContent.rowHeights[2] = 150.0;
    mAttributes->SetVariableRowHeights(1);
    // The view spans 40.0 to 135.0. Row 1 ends at 38.0, and row 2 (38.0 to 188.0) overhangs both
    // edges, so no row is wholly in view.
    ScrollTo(0.0, 40.0);
    mController->GetVisibleRowRange(kTrue, &first, &last, nullptr);
    EXPECT_EQ(std::vector<int32>({first, last}), std::vector<int32>({-1, -1}));
    // Every out value may be left out; the first row alone is still one in view.
    mController->GetVisibleRowRange(kTrue, nullptr, nullptr, nullptr);
    mController->GetVisibleRowRange(kTrue, &first, nullptr, nullptr);
    EXPECT_EQ(first, -1);
    mController->GetVisibleRowRange(kFalse, &first, nullptr, nullptr);
    // Counting partly shown rows, row 2 is the first in view.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{});
}

// The rows to select, a start scroll, and the scroll expected after ScrollSelectionIntoView.
struct SelectionCase {
    const char* name;
    std::vector<int32> selectedRows;
    PMReal scrollY;
    PMReal newScrollY;
};

class ScrollSelectionIntoViewTest : public ControllerScrollingTest,
                                    public testing::WithParamInterface<SelectionCase> {};

TEST_P(ScrollSelectionIntoViewTest, TheFirstSelectedRowComesIntoViewUnlessASelectedRowShows) {
    ShowRows(20);
    mAttributes->SetMultipleSelection(1);
    if (!GetParam().selectedRows.empty()) {
        // An empty list is not passed to SelectRows, so the "nothing selected" case starts with no
        // selection.
        ASSERT_EQ(mController->SelectRows(GetParam().selectedRows, 0, kFalse), kTrue);
    }
    ScrollTo(0.0, GetParam().scrollY);
    // Nothing moves while any selected row is wholly in view. Otherwise the first selected row is
    // scrolled as ScrollRowIntoView would scroll it. With {3, 15} at 114.0, row 3 (57.0) lies
    // above, so the scroll goes to 57.0. With {5} at 10.0, row 5 ends at 114.0, so the scroll goes
    // to 19.0.
    mController->ScrollSelectionIntoView();
    EXPECT_EQ(ScrollY(), GetParam().newScrollY);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ScrollSelectionIntoViewTest,
    testing::Values(SelectionCase{"nothing selected", {}, 57.0, 57.0},
                    SelectionCase{"in view", {2}, 0.0, 0.0}, SelectionCase{"below", {10}, 0.0, 114.0},
                    SelectionCase{"above", {1}, 114.0, 19.0},
                    SelectionCase{"one of two in view", {1, 7}, 114.0, 114.0},
                    SelectionCase{"none in view", {3, 15}, 114.0, 57.0},
                    // Row 5 (95.0 to 114.0) shows only partly in a view from 10.0 to 105.0.
                    SelectionCase{"partly in view", {5}, 10.0, 19.0}),
    CaseName<SelectionCase>);

} // namespace
