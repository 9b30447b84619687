/*
 * Checks which redraws the list box controller asks of the recording rows view when cells change,
 * rows are removed or appended, the list re-sorts, or an update scope is open. Each test shows
 * rows through ShowNumbers, makes one change and compares ViewCalls with the expected log. In the
 * log, "Cell r c" is one cell of list row r in column c, "Cell r row" a whole row, and
 * "Invalidate" an area. ShownRowNumbers gives the content row at each list row. FakeContent's
 * cellStates, keyed by content row and column, decide which cells that did not move are redrawn
 * anyway.
 */
#include "runtime/graphics/regions/LiveRegions.h"
#include "tests/listbox/ListBoxFixture.h"

#include <string>
#include <vector>

namespace {

class ControllerRedrawTest : public ListBoxFixture {
protected:
    // Shows one row per number, all with empty text, and clears the log so that only the test's
    // own change is recorded.
    void ShowNumbers(std::vector<int64> iNumbers) {
        std::vector<FakeContent::Value> values;
        for (int64 number : iNumbers)
            values.push_back({"", number});
        Show(values);
        ForgetViewCalls();
    }
    // Expected log for redrawing list rows iFirst up to, but not including, iEnd whole.
    static std::vector<std::string> WholeRows(int32 iFirst, int32 iEnd) {
        std::vector<std::string> calls;
        for (int32 row = iFirst; row < iEnd; ++row)
            calls.push_back("Cell " + std::to_string(row) + " row");
        return calls;
    }
};

TEST_F(ControllerRedrawTest, AChangedCellIsRedrawnAloneUnlessItIsASortKey) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    ShowNumbers({1, 2, 3, 4, 5});
    // A text cell is no sort key, so only that cell is redrawn (kTextColumn logs as 10) and
    // nothing re-sorts.
    mController->InvalidateCell(2, kTextColumn);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 2 10"}));

    // Row 0 goes to the end: every row moved.
    ForgetViewCalls();
    // 10 is now the largest number, so after its key cell is redrawn the list re-sorts and content
    // row 0 moves to list row 4; every list row changed content and is redrawn whole.
    mContent.values[0].number = 10;
    mController->InvalidateCell(0, kNumberColumn);
    std::vector<std::string> expected{"Cell 0 11"};
    for (const std::string& call : WholeRows(0, 5))
        expected.push_back(call);
    EXPECT_EQ(ViewCalls(), expected);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 2, 3, 4, 0}));

    // The whole row counts as a key cell while there is a key.
    ForgetViewCalls();
    mContent.values[0].number = 0;
    // List row 4 now shows content row 0, whose number is back to 0, so the re-sort restores the
    // first order.
    mController->InvalidateCell(4, kWholeRowColumnID);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerRedrawTest, ACellOutsideTheRowsIsRefused) {
    ShowNumbers({1, 2});
    // Rows -1 and 2 of a two-row list are both out of range; each alerts and nothing reaches the
    // view.
    for (const int32 row : {-1, 2})
        ExpectBugAlerts([&] { mController->InvalidateCell(row, kTextColumn); },
                        {BugText(kControllerTag, 869, "0 <= iListBoxRow && iListBoxRow < mRows.size()")});
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerRedrawTest, InAnUpdateScopeCellsAreRedrawnAtOnceAndResortedOnceAtItsEnd) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    ShowNumbers({1, 2, 3, 4, 5});
    // BeginUpdate returns the nesting depth: 1 for the outer scope, 2 for the inner.
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    EXPECT_EQ(mController->BeginUpdate(0), 2);
    // Numbers become 10, 9, 8, 7, 6; each key cell is redrawn at once, but the order holds while a
    // scope is open.
    for (int32 row = 0; row < 5; ++row) {
        mContent.values[static_cast<std::size_t>(row)].number = 10 - row;
        mController->InvalidateContentCell({&mContent, row}, kNumberColumn);
    }
    EXPECT_EQ(ViewCalls(),
              (std::vector<std::string>{"Cell 0 11", "Cell 1 11", "Cell 2 11", "Cell 3 11", "Cell 4 11"}));
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3, 4}));

    ForgetViewCalls();
    // Closing the inner scope does nothing; closing the outer one sorts once, reversing the order,
    // and redraws the rows whose content changed place.
    mController->EndUpdate();
    EXPECT_TRUE(ViewCalls().empty());
    mController->EndUpdate();
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{4, 3, 2, 1, 0}));
    // Row 2 stays where it was.
    EXPECT_EQ(ViewCalls(),
              (std::vector<std::string>{"Cell 0 row", "Cell 1 row", "Cell 3 row", "Cell 4 row"}));
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerRedrawTest, AnUpdateScopeOfMode0RedrawsNothingEvenAfterItsResort) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    ShowNumbers({1, 2, 3});
    // With a single mode-0 scope, the same kind of change still re-sorts at its end (9 sends
    // content row 0 last), yet the view is asked for neither the cells nor the moved rows.
    mController->BeginUpdate(0);
    mContent.values[0].number = 9;
    mController->InvalidateCell(0, kNumberColumn);
    mController->InvalidateCell(1, kTextColumn);
    mController->EndUpdate();
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 2, 0}));
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerRedrawTest, AScopeWithoutKeyChangesEndsWithoutResortAndAnEndTooManyChangesNothing) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    ShowNumbers({1, 2, 3});
    mController->BeginUpdate(1);
    mController->InvalidateCell(0, kTextColumn);
    ForgetViewCalls();
    // The compare count is taken before the end so that any resort would show as new compare
    // calls.
    const int compareCalls = mContent.compareCalls;
    mController->EndUpdate();
    // The second EndUpdate finds no scope to close; the depth stays at zero, so the next
    // BeginUpdate again returns 1.
    mController->EndUpdate();
    EXPECT_EQ(mContent.compareCalls, compareCalls);
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    mController->EndUpdate();
}

// Cells of state 1 are redrawn after any change of the rows, those of state 2 from the first changed row on.
TEST_F(ControllerRedrawTest, RowsThatStayRedrawOnlyTheCellsWhoseStateAsksForIt) {
    mContent.cellStates[{0, kNumberColumn}] = {0, 1};
    mContent.cellStates[{0, kOtherColumn}] = {0, 2};
    mContent.cellStates[{3, kOtherColumn}] = {1, 2};
    ShowNumbers({0, 1, 2, 3});
    // Removing list row 1 leaves row 0 in place. Row 0 redraws its state-1 cell (column 11) but
    // not its state-2 cell, since the first changed row is 1. Rows 1 and 2 now hold other content
    // and are redrawn whole, and the old last row's area from 57 is invalidated.
    mController->RemoveRows(1, 1, 1);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 0 11", "Cell 1 row", "Cell 2 row",
                                                     "Invalidate 0 57 200 77", "UpdateScrollBars"}));

    // The content deleted its row 1 as well: counted from row 0, the state-2 cell of row 0 changed too.
    ShowNumbers({0, 1, 2, 3});
    mContent.values.erase(mContent.values.begin() + 1);
    // The content now has three rows, so row 3's entry goes.
    mContent.cellStates.erase({3, kOtherColumn});
    mController->RemoveContentRows({&mContent, 1}, 1, kTrue, 1);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 0 12", "Cell 0 11", "Cell 1 row", "Cell 2 row",
                                                     "Invalidate 0 57 200 77", "UpdateScrollBars"}));
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerRedrawTest, RowsAddedAtTheEndAreRedrawnWhole) {
    ShowNumbers({0, 1});
    Append({"", 2});
    // A row appended after the last is redrawn whole, then the scroll bars are updated.
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 2 row", "UpdateScrollBars"}));
    ForgetViewCalls();
    // Given 0 as its second argument, Append leaves the new row undrawn, and only the scroll bars
    // are updated.
    Append({"", 3}, 0);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"UpdateScrollBars"}));
}

// A row appended and placed by one search is redrawn from what the model recorded of the move, read after
// it; with rows of their own heights the rows in view are remembered before. Both must ask for the same
// redraws wherever the row lands: before the view, in it, behind it, at the end.
TEST_F(ControllerRedrawTest, ARowPlacedBySearchRedrawsAsARememberedViewWould) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    // Rebuilds a 40-row list of 0, 10, …, 390 sorted by number, scrolled so that row 10 is at the
    // top. Row 11 gets a state-1 cell and row 13 a state-2 cell; then iNumber is appended and the
    // log returned.
    const auto logOfAppending = [&](int64 iNumber, uint16 iVariableHeights) {
        mAttributes->SetVariableRowHeights(iVariableHeights);
        std::vector<int64> numbers;
        for (int64 number = 0; number < 40; ++number)
            numbers.push_back(10 * number);
        ShowNumbers(numbers);
        ScrollTo(0.0, 10 * kRowPitch);
        mContent.cellStates.clear();
        mContent.cellStates[{11, kTextColumn}] = {0, 1};
        mContent.cellStates[{13, kOtherColumn}] = {1, 2};
        ForgetViewCalls();
        Append({"", iNumber});
        EXPECT_TRUE(ShowsAllRows());
        return ViewCalls();
    };
    // The numbers land before the view (5), at its top row (95), among the rows in view (105,
    // 125), just below it (145, 155), further down (175, 395) and at the end (1000).
    for (const int64 number : {5, 95, 105, 125, 145, 155, 175, 395, 1000}) {
        const std::vector<std::string> recorded = logOfAppending(number, 0);
        EXPECT_EQ(recorded, logOfAppending(number, 1)) << number;
        if (number == 1000) {
            // A row landing at the end moves no row in view, so the log holds only the two state
            // cells and the scroll-bar update.
            EXPECT_EQ(recorded, (std::vector<std::string>{"Cell 11 10", "Cell 13 12", "UpdateScrollBars"}));
        }
    }
}

// Keys changed behind the controller's back make the append sort every row anew: nothing of the view is known
// to have stayed, so every row in view is redrawn whole.
TEST_F(ControllerRedrawTest, AnAppendThatSortsAnewRedrawsEveryRowInView) {
    mAttributes->SetSortColumn(kNumberColumn, 2);
    std::vector<int64> numbers;
    for (int64 number = 0; number < 40; ++number)
        numbers.push_back(number);
    ShowNumbers(numbers);
    // The number column's sort setting changes without telling the controller, so the shown order
    // no longer matches it.
    mAttributes->SetColumnSortAscending(kNumberColumn, 0);
    ForgetViewCalls();
    Append({"", 40});
    EXPECT_TRUE(ShowsAllRows());
    // Rows 0 to 5 are in view; each is redrawn whole, then the scroll bars are updated.
    std::vector<std::string> expected = WholeRows(0, 6);
    expected.push_back("UpdateScrollBars");
    EXPECT_EQ(ViewCalls(), expected);
}

// The area where the old last rows stood shows the ground again; in an empty list it starts at the top.
TEST_F(ControllerRedrawTest, RemovedRowsAtTheEndLeaveTheirAreaRedrawn) {
    ShowNumbers({0, 1, 2});
    // Removing all three rows leaves no row to redraw; their old area, 0 to 58, is invalidated.
    mController->RemoveRows(0, 3, 1);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Invalidate 0 0 200 58", "UpdateScrollBars"}));

    // Scrolled below the old rows, nothing of them was in view.
    ShowNumbers({0, 1, 2});
    ScrollTo(0.0, 100.0);
    ForgetViewCalls();
    mController->RemoveContentRows({&mContent, 2}, 1, kFalse, 1);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"UpdateScrollBars"}));
}

// Only the rows in view are remembered and compared: a change far from the view costs what a change in a
// short list does.
TEST_F(ControllerRedrawTest, AChangeOutOfViewAsksNothingOfTheRowsOutOfView) {
    std::vector<int64> numbers;
    for (int64 number = 0; number < 1000; ++number)
        numbers.push_back(number);
    ShowNumbers(numbers);
    // Row 100 is at the top of the view, and content row 101 gets a state-1 cell.
    ScrollTo(0.0, 100 * kRowPitch);
    mContent.cellStates[{101, kTextColumn}] = {0, 1};
    ForgetViewCalls();
    mContent.cellStatesAsked.clear();
    // 1000 lands at the end, so of the rows in view only the state-1 cell is redrawn.
    Append({"", 1000});
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 101 10", "UpdateScrollBars"}));
    // Fewer than 60 state queries on a 1000-row list means only rows near the view were asked,
    // three columns each.
    EXPECT_LT(mContent.cellStatesAsked.size(), 60u);
    // A row's cells are asked from the rightmost visible column to the leftmost.
    ASSERT_GE(mContent.cellStatesAsked.size(), 3u);
    // The first row asked is read from the log; its three columns must come as other, number,
    // text.
    const int32 firstRowInView = mContent.cellStatesAsked.front().first;
    EXPECT_EQ(std::vector(mContent.cellStatesAsked.begin(), mContent.cellStatesAsked.begin() + 3),
              (std::vector<std::pair<int32, uint64>>{{firstRowInView, kOtherColumn},
                                                     {firstRowInView, kNumberColumn},
                                                     {firstRowInView, kTextColumn}}));
}

TEST_F(ControllerRedrawTest, CellStatesOfAWholeRowAreTheUnionOfItsVisibleCells) {
    mContent.cellStates[{0, kNumberColumn}] = {0, 1};
    mContent.cellStates[{0, kOtherColumn}] = {1, 2};
    mContent.cellStates[{1, kTextColumn}] = {0, 4};
    ShowNumbers({0, 1});
    uint16 hasState = 0;
    uint32 state = 0;
    // The whole row of row 0 joins the entries {0, 1} and {1, 2} of its two stated cells: hasState
    // 1, state 1 | 2 = 3.
    mController->GetCellState(0, kWholeRowColumnID, &hasState, &state);
    EXPECT_EQ(hasState, 1);
    EXPECT_EQ(state, 3u);
    // Row 0's text cell has no entry, so both come back 0.
    mController->GetCellState(0, kTextColumn, &hasState, &state);
    EXPECT_EQ(hasState, 0);
    EXPECT_EQ(state, 0u);
    // Both outputs may be null.
    mController->GetCellState(0, kWholeRowColumnID, nullptr, nullptr);

    // The whole-row query of row 1 raises a bug alert, and row 2 of a two-row list is out of
    // range.
    ExpectBugAlerts([&] { mController->GetCellState(1, kWholeRowColumnID, &hasState, &state); },
                    {BugText(kControllerTag, 1549)});
    ExpectBugAlerts([&] { mController->GetCellState(2, kTextColumn, &hasState, &state); },
                    {BugText(kControllerTag, 1500, "0 <= iListBoxRow && iListBoxRow < mRows.size()")});
}

TEST_F(ControllerRedrawTest, RedrawRequestsActAtOnceWhateverTheScope) {
    ShowNumbers({0, 1, 2});
    // Inside a mode-0 scope, which holds back cell invalidations, these redraw and draw requests
    // still reach the view at once and in order.
    mController->BeginUpdate(0);
    mController->RedrawCell(1, kTextColumn, 2.0, 3.0);
    mController->RedrawContentCell({&mContent, 2}, kWholeRowColumnID, 0.0, 0.0);
    // Content row 7 does not exist and adds nothing to the log.
    mController->RedrawContentCell({&mContent, 7}, kWholeRowColumnID, 0.0, 0.0);
    mController->InvalidateView();
    mController->InvalidateViewAndHeader();
    mController->DrawContentRow(nullptr, {&mContent, 0}, kNumberColumn);
    mController->EndUpdate();
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 1 10 inset 2 3", "Cell 2 row", "Invalidate",
                                                     "Invalidate", "Title Invalidate", "DrawRow 0 11"}));

    ExpectBugAlerts([&] { mController->RedrawCell(3, kTextColumn, 0.0, 0.0); },
                    {BugText(kControllerTag, 1846, "0 <= iListBoxRow && iListBoxRow<mRows.size()")});
    ExpectBugAlerts([&] { mController->DrawRow(nullptr, -1, kTextColumn); },
                    {BugText(kControllerTag, 1474, "0 <= iListBoxRow && iListBoxRow < mRows.size()")});
}

TEST_F(ControllerRedrawTest, ASnapshotHandedInRedrawsWhatMovedAndTheAreaBelowTheRows) {
    ShowNumbers({0, 1});
    // Each entry pairs the content row that stood at a list row with a second value. List row 0
    // held content row 1 but now shows row 0, so it is redrawn, and the area below the two rows,
    // from 38 to the view's bottom at 95, is invalidated.
    const std::vector<SCListBoxRedrawChangedInfo> snapshot{
        {{&mContent, 1}, 0}, {{&mContent, 1}, 0}, {{&mContent, 2}, 0}};
    mController->RedrawChangedRows(0, 1, snapshot);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 0 row", "Invalidate 0 38 200 95"}));
    ForgetViewCalls();
    // An empty range redraws nothing.
    mController->RedrawChangedRows(0, 0, snapshot);
    EXPECT_TRUE(ViewCalls().empty());
    // The range 0 to 3 on a two-row list raises a bug alert and a failure.
    ExpectBugAlerts([&] { CatchFailure([&] { mController->RedrawChangedRows(0, 3, snapshot); }); },
                    {BugText(kControllerTag, 693)});
}

TEST_F(ControllerRedrawTest, ForcedRedrawsUseARegionTheyDelete) {
    ShowNumbers({0});
    // ForceRedraw must delete the region it makes, so the live count ends where it began.
    const int regions = host::LiveRegionCount();
    mController->ForceRedraw();
    EXPECT_EQ(host::LiveRegionCount(), regions);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(ControllerRedrawTest, StripeSettingsAreTheRowsView) {
    // Stripe settings live in the rows view: the parity reads back, and colour 2 is the view's
    // second stripe colour.
    mController->SetStripeParity(0);
    mController->SetStripeColor2(0.5, 0.25, 1.0);
    EXPECT_EQ(mController->GetStripeParity(), 0u);
    EXPECT_EQ(RecordingView().stripeColors[1], (PMRGBColor{0.5, 0.25, 1.0}));

    // Without a rows view, GetStripeParity alerts and answers 1, and InvalidateView alerts.
    const InterfacePtr<ISCListBoxController> viewless = ViewlessController();
    ExpectBugAlerts([&] { EXPECT_EQ(viewless->GetStripeParity(), 1u); }, {BugText(kControllerTag, 3620)});
    ExpectBugAlerts([&] { viewless->InvalidateView(); }, {BugText(kControllerTag, 610)});
}

} // namespace
