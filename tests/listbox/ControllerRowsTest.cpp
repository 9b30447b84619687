/*
 * Tests how the list-box controller keeps its rows as content rows are inserted, removed or the
 * whole content is replaced. Each test builds rows through the fixture's Show or Append, changes
 * them through InsertContentRows, RemoveRows, RemoveContentRows or SetContent, and then checks the
 * list with ShowsAllRows or Consistent. Refused calls are expected as bug alerts that carry the
 * controller's tag, a number and, where given, the asserted condition. After a refusal the rows
 * must be as they were. Several tests clear the recorded view calls first, so they can prove that
 * a refused or unseen change redraws nothing.
 */
#include "tests/listbox/ListBoxFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ControllerRowsTest : public ListBoxFixture {
protected:
    // Builds iCount values already in text and number order, one letter from 'a' upward with the
    // row index as number: Rows(3) gives {"a", 0}, {"b", 1}, {"c", 2}.
    static std::vector<FakeContent::Value> Rows(int iCount) {
        std::vector<FakeContent::Value> values;
        for (int row = 0; row < iCount; ++row)
            values.push_back({std::string(1, static_cast<char>('a' + row)), row});
        return values;
    }
};

TEST_F(ControllerRowsTest, InsertingRemovingAndSettingContentKeepTheRowsInKeyOrder) {
    // One case is a starting row count, a change, and the content row numbers the list is expected
    // to show after it, in the form Consistent takes.
    struct Case {
        std::string name;
        int initialRows;
        std::function<void()> change;
        std::vector<int32> shownRows;
    };
    const Case cases[] = {
        {"rows appended one at a time stand at their sorted places",
         0,
         [&] {
             // The sort keys are set before any row exists, so each appended row must find its
             // sorted place alone. The second {"a", 9} checks that a duplicate key is still shown.
             mAttributes->SetSortColumn(kTextColumn, 2);
             mAttributes->SetSortColumn(kNumberColumn, 1);
             for (const FakeContent::Value& value :
                  std::vector<FakeContent::Value>{{"b", 2}, {"a", 9}, {"b", 1}, {"a", 1}, {"c", 0}, {"a", 9}})
                 Append(value);
         },
         {0, 1, 2, 3, 4, 5}},
        {"a run of rows inserted at once",
         3,
         [&] {
             // The content must hold the new rows before the controller is told, so two values
             // become content rows 3 and 4 and the call inserts that run of 2 from row 3.
             mContent.values.push_back({"0", 7});
             mContent.values.push_back({"z", -1});
             mController->InsertContentRows(&mContent, kInvalidColumnID, 3, 2, kInvalidColumnID, 1);
         },
         {0, 1, 2, 3, 4}},
        {"no rows for a count of 0",
         3,
         [&] {
             mContent.values.push_back({"d", 3});
             // The content grows, but a count of 0 must add no row, so the list keeps showing rows
             // 0 to 2 only.
             mController->InsertContentRows(&mContent, kInvalidColumnID, 3, 0, kInvalidColumnID, 1);
         },
         {0, 1, 2}},
        {"a run of list-box rows removed", 5, [&] { mController->RemoveRows(1, 2, 1); }, {0, 3, 4}},
        {"nothing removed for a run of 0", 5, [&] { mController->RemoveRows(1, 0, 1); }, {0, 1, 2, 3, 4}},
        {"a content row that the content deleted",
         5,
         [&] {
             // The content deletes row 1 first; with kTrue the controller renumbers the rows
             // behind it, so five rows become content rows 0 to 3.
             mContent.values.erase(mContent.values.begin() + 1);
             EXPECT_EQ(mController->RemoveContentRows({&mContent, 1}, 1, kTrue, 1), 0);
         },
         {0, 1, 2, 3}},
        {"a content row that is not shown",
         5,
         [&] {
             // Row 7 was never shown, so with kFalse nothing is removed or renumbered.
             EXPECT_EQ(mController->RemoveContentRows({&mContent, 7}, 1, kFalse, 1), 0);
         },
         {0, 1, 2, 3, 4}},
        {"the content set again",
         5,
         [&] { mController->SetContent(&mContent, kInvalidColumnID); },
         {0, 1, 2, 3, 4}},
        {"no content", 5, [&] { mController->SetContent(nullptr, 0); }, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case starts from no content and no sort keys, so rows or a sort order left by one
        // case cannot reach the next.
        mController->SetContent(nullptr, 0);
        mAttributes->RemoveSortColumn(kTextColumn);
        mAttributes->RemoveSortColumn(kNumberColumn);
        Show(Rows(each.initialRows));
        // If the starting list is already off, the later checks would prove nothing, so the case
        // stops here.
        ASSERT_TRUE(ShowsAllRows());
        each.change();
        EXPECT_TRUE(Consistent(each.shownRows));
        // A change that only set the global error code would still pass the row checks, so the
        // code is checked too.
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    }
}

TEST_F(ControllerRowsTest, ARowInsertedAgainIsRefusedAndChangesNothing) {
    // Row 2 is already shown among three rows, so inserting it again fails the check that the
    // first row lies at or beyond the shown count. The rows view is never asked for anything.
    Show(Rows(3));
    ForgetViewCalls();
    ExpectBugAlerts(
        [&] { mController->InsertContentRows(&mContent, kInvalidColumnID, 2, 1, kInvalidColumnID, 1); },
        {BugText(kControllerTag, 1222, "iFirstRow >= CountShownRows(iContentP)")});
    EXPECT_TRUE(ShowsAllRows());
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerRowsTest, RowsOfAContentOutsideTheTreeAreAProgrammingError) {
    Show(Rows(3));
    // stranger is not the content the list box shows, so its rows are refused with bug alert 1221
    // and the three rows stay.
    FakeContent stranger({{"x", 0}});
    ExpectBugAlerts([&] { mController->InsertContentRows(&stranger, 5, 0, 1, kInvalidColumnID, 1); },
                    {BugText(kControllerTag, 1221)});
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerRowsTest, WithoutContentTheFirstInsertedRowsMakeTheirContentTheRoot) {
    // With no content set, the first InsertContentRows adopts its content as the list box's own,
    // which GetContent then returns.
    mContent.values = Rows(2);
    mController->InsertContentRows(&mContent, kInvalidColumnID, 0, 2, kInvalidColumnID, 0);
    EXPECT_EQ(mController->GetContent(), &mContent);
    EXPECT_TRUE(ShowsAllRows());
}

// The content deleted row 3, which the list box never showed: row 4 is row 3 now.
TEST_F(ControllerRowsTest, RemovingAContentRowThatIsNotShownStillRenumbersTheRowsBehindIt) {
    Show(Rows(3));
    mContent.values = Rows(5);
    // Only content row 4 is inserted, so row 3 stays unshown and the list shows 0, 1, 2, 4.
    mController->InsertContentRows(&mContent, kInvalidColumnID, 4, 1, kInvalidColumnID, 1);
    ASSERT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 4}));
    mContent.values.erase(mContent.values.begin() + 3);
    ForgetViewCalls();

    // No shown row leaves, so no view call is expected, yet kTrue still moves the shown row 4 down
    // to 3.
    EXPECT_EQ(mController->RemoveContentRows({&mContent, 3}, 1, kTrue, 1), 0);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3}));
    EXPECT_TRUE(ShowsAllRows());
    EXPECT_TRUE(ViewCalls().empty());
}

// A rebuild that drops most rows removes them one at a time from the last to the first, each with the rows
// behind it renumbered, as the notes panel does after a filter: the rows keep their order and numbers
// through the sweep, and after a row appended once it ends.
TEST_F(ControllerRowsTest, ASweepOfRemovalsLeavesTheRowsAsAFullSortWould) {
    mAttributes->SetSortColumn(kTextColumn, 2);
    std::vector<FakeContent::Value> values;
    for (int row = 0; row < 600; ++row)
        values.push_back({std::string(1, static_cast<char>('a' + (row * 7) % 26)), row});
    Show(values);
    ASSERT_TRUE(ShowsAllRows());
    // Walking from the last row back keeps the indices of rows not yet visited valid after each
    // erase. Here values[row].number still equals row, and keeping every fifth number leaves 120
    // of the 600 rows.
    for (int32 row = mContent.CountRows() - 1; row >= 0; --row) {
        if (mContent.values[static_cast<std::size_t>(row)].number % 5 == 0)
            continue;
        mContent.values.erase(mContent.values.begin() + row);
        EXPECT_EQ(mController->RemoveContentRows({&mContent, row}, 1, kTrue, 1), 0);
        if (row % 50 == 0) {
            // A full check every 50 rows catches drift midway without running the full check after
            // every one of the 480 removals.
            ASSERT_TRUE(ShowsAllRows()) << "after removing row " << row;
        }
    }
    EXPECT_EQ(mController->CountRows(), 120);
    EXPECT_TRUE(ShowsAllRows());
    // One append after the sweep proves the sorted insert still finds its place in the thinned
    // rows.
    Append({"m", 1000});
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerRowsTest, ForgettingTheContentTellsTheRowsViewBeforeTheRowsGo) {
    mController->SetContent(nullptr, 0);
    EXPECT_TRUE(ViewCalls().empty());

    Show(Rows(2));
    // Showing rows invalidates the view and updates the scroll bars. Clearing them calls
    // OnContentCleared before those two, while clearing with no content calls nothing.
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Invalidate", "UpdateScrollBars"}));
    ForgetViewCalls();
    mController->SetContent(nullptr, 0);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"OnContentCleared", "Invalidate", "UpdateScrollBars"}));
    EXPECT_FALSE(mController->HasContent());
    EXPECT_EQ(mController->CountRows(), 0);
}

TEST_F(ControllerRowsTest, AListBoxWithoutRowsViewTakesNoContent) {
    const InterfacePtr<ISCListBoxController> controller = ViewlessController();
    // A controller built without a rows view refuses content with bug alert 1256 and keeps none.
    ExpectBugAlerts([&] { controller->SetContent(&mContent, kInvalidColumnID); },
                    {BugText(kControllerTag, 1256)});
    EXPECT_FALSE(controller->HasContent());
}

TEST_F(ControllerRowsTest, RowsAreReadByIndexAndFoundByTheirContentRow) {
    Show(Rows(3));
    EXPECT_EQ(mController->GetRow(1).contentRow, (SCListBoxContentRow{&mContent, 1}));
    // Indices -1 and 3 lie outside the three rows; GetRow answers them with a row of null content
    // that is not enabled, and raises no alert.
    for (const int32 index : {-1, 3}) {
        const SCListBoxRow& none = mController->GetRow(index);
        EXPECT_EQ(none.contentRow, (SCListBoxContentRow{nullptr, 0}));
        EXPECT_EQ(none.enabled, 0);
    }
    // FindContentRow gives the list-box index of a shown content row, or -1 for a row not shown or
    // a null content.
    EXPECT_EQ(mController->FindContentRow({&mContent, 2}), 2);
    EXPECT_EQ(mController->FindContentRow({&mContent, 3}), -1);
    EXPECT_EQ(mController->FindContentRow({nullptr, -1}), -1);
}

TEST_F(ControllerRowsTest, RemovalsOutsideTheRowsAreRefused) {
    Show(Rows(3));
    // Rows 2 and 3 would run past the three rows, and the second call starts before row 0. Each is
    // refused with the condition it failed, and the rows stay.
    ExpectBugAlerts([&] { mController->RemoveRows(2, 2, 1); },
                    {BugText(kControllerTag, 1132, "iListBoxRow + iNumRows <= mRows.size()")});
    ExpectBugAlerts([&] { mController->RemoveRows(-1, 1, 1); },
                    {BugText(kControllerTag, 1131, "0 <= iListBoxRow && iListBoxRow < mRows.size()")});
    EXPECT_TRUE(ShowsAllRows());
}

} // namespace
