/*
 * Tests how the list-box controller orders rows by the attributes' sort keys, using the
 * ListBoxFixture's content, attributes, controller and recorded view calls. Each test sets keys
 * either directly on the attributes or through the controller and then shows rows. It then reads
 * back the shown row numbers, the content's compare count and the view calls. The last test makes
 * a controller without attributes and expects one bug alert per sort operation.
 */
#include "tests/listbox/ListBoxFixture.h"

#include <string>
#include <vector>

namespace {

class ControllerSortingTest : public ListBoxFixture {
protected:
    // Rows whose texts tie in pairs and whose numbers tie in threes.
    void ShowTies() { Show({{"b", 1}, {"a", 1}, {"b", 1}, {"a", 2}, {"b", 2}, {"a", 2}}); }
};

// Worked case for text ascending then number descending. The "a" rows 1, 3 and 5 hold 1, 2 and 2,
// so descending gives 5, 3 (the tie reversed) and then 1. The "b" rows 0, 2 and 4 hold 1, 1 and 2,
// giving 4 and then 2, 0. With an ascending last key the ties keep row order instead, as in 3, 5,
// 4, 1, 0, 2. Text descending is exactly the reverse of text ascending.
TEST_F(ControllerSortingTest, TiesStandInRowOrderReversedWhenTheLastKeyIsDescending) {
    struct Case {
        std::string name;
        std::vector<SCListBoxSortSpec> keys;
        std::vector<int32> order;
    };
    const Case cases[] = {
        {"no keys", {}, {0, 1, 2, 3, 4, 5}},
        {"text ascending", {{kTextColumn, 1}}, {1, 3, 5, 0, 2, 4}},
        {"text descending", {{kTextColumn, 0}}, {4, 2, 0, 5, 3, 1}},
        {"number descending, then text ascending",
         {{kNumberColumn, 0}, {kTextColumn, 1}},
         {3, 5, 4, 1, 0, 2}},
        {"text ascending, then number descending",
         {{kTextColumn, 1}, {kNumberColumn, 0}},
         {5, 3, 1, 4, 2, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Both possible keys are removed first, so each case starts from no keys whatever the
        // previous case left.
        mAttributes->RemoveSortColumn(kTextColumn);
        mAttributes->RemoveSortColumn(kNumberColumn);
        for (const SCListBoxSortSpec& key : each.keys) {
            // Every key is added at priority 1 and its direction is set afterwards. The assert
            // below confirms that this sequence leaves the keys in the listed order and directions
            // before any row is shown.
            mAttributes->SetSortColumn(key.columnID, 1);
            mAttributes->SetColumnSortAscending(key.columnID, key.ascending);
        }
        ASSERT_EQ(SortKeys(), each.keys);
        ShowTies();
        EXPECT_EQ(ShownRowNumbers(), each.order);
        EXPECT_TRUE(ShowsAllRows());
    }
}

TEST_F(ControllerSortingTest, WithoutKeysTheContentIsStillAskedWithNone) {
    ShowTies();
    EXPECT_GT(mContent.compareCalls, 0);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ControllerSortingTest, AHiddenColumnThatHoldsAKeyStillSorts) {
    uint16 wasVisible = 0;
    mAttributes->HideColumn(kNumberColumn, &wasVisible, nullptr);
    ASSERT_EQ(wasVisible, 1);
    // Priority 2 makes the hidden number column a key. Descending, the number-2 rows 3, 4 and 5
    // come first and reversed (5, 4, 3), followed by 2, 1 and 0.
    mAttributes->SetSortColumn(kNumberColumn, 2);
    mAttributes->SetColumnSortAscending(kNumberColumn, 0);
    ShowTies();
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{5, 4, 3, 2, 1, 0}));

    // A change of its cell re-sorts at once.
    mContent.values[0].number = 3;
    mController->InvalidateContentCell({&mContent, 0}, kNumberColumn);
    // Row 0 now holds 3, the largest number, so it moves to the front while the others keep their
    // places.
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(ShowsAllRows());
}

// A client that changed key values without reporting them repairs the order with an explicit rebuild, even
// when the keys are the same and no change was reported since the last sort.
TEST_F(ControllerSortingTest, AnExplicitRebuildSortsEveryRowAgain) {
    // With the direction left as the attributes keep it, the numbers 10 to 50 sort ascending here,
    // which is the same as row order.
    mAttributes->SetSortColumn(kNumberColumn, 2);
    Show({{"a", 10}, {"b", 20}, {"c", 30}, {"d", 40}, {"e", 50}});
    ASSERT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3, 4}));
    // The values change without any invalidation being sent to the controller.
    mContent.values[0].number = 60;
    mContent.values[1].number = 70;
    // Resetting the count makes the check below show that RebuildRows itself compared rows.
    mContent.compareCalls = 0;
    mController->RebuildRows();
    EXPECT_GT(mContent.compareCalls, 0);
    // Rows 2, 3 and 4 (30, 40, 50) now lead, and rows 0 and 1 (60, 70) follow.
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{2, 3, 4, 0, 1}));
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerSortingTest, SettingAKeyResortsAndRedrawsTheRowsAndTitles) {
    ShowTies();
    ForgetViewCalls();
    // Through the controller, a new key sorts at once and invalidates the whole rows view and then
    // the title strip.
    mController->SetSortColumn(kTextColumn, 2);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 3, 5, 0, 2, 4}));
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Invalidate", "Title Invalidate"}));

    // Refused by the attributes (the column is the first key already): nothing happens.
    ForgetViewCalls();
    const int compareCalls = mContent.compareCalls;
    mController->SetSortColumn(kTextColumn, 0);
    mController->SetSortColumn(99, 2);
    EXPECT_EQ(mContent.compareCalls, compareCalls);
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerSortingTest, RemovingAKeyAnswersWhatTheAttributesAnswer) {
    mAttributes->SetSortColumn(kTextColumn, 2);
    ShowTies();
    ForgetViewCalls();
    // The number column is no key here, so the attributes refuse and the controller neither
    // resorts nor redraws.
    EXPECT_EQ(mController->RemoveSortColumn(kNumberColumn), kFalse);
    EXPECT_TRUE(ViewCalls().empty());
    // Removing the only key brings the rows back to row order.
    EXPECT_EQ(mController->RemoveSortColumn(kTextColumn), kTrue);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Invalidate", "Title Invalidate"}));
}

// The sort mark in the title shows the direction, so the title strip is redrawn with the rows.
TEST_F(ControllerSortingTest, FlippingTheDirectionResortsAndRedrawsTheTitles) {
    mAttributes->SetSortColumn(kTextColumn, 2);
    ShowTies();
    ForgetViewCalls();
    // Flipping to descending reverses the whole ascending order 1, 3, 5, 0, 2, 4. The rows are
    // redrawn with one cell call per row, 0 to 5, instead of the single Invalidate that
    // SetSortColumn issues.
    mController->ToggleSortDirection(kTextColumn);
    EXPECT_EQ(mAttributes->IsColumnSortAscending(kTextColumn), 0);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{4, 2, 0, 5, 3, 1}));
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Cell 0 row", "Cell 1 row", "Cell 2 row", "Cell 3 row",
                                                     "Cell 4 row", "Cell 5 row", "Title Invalidate"}));

    // A column that is no key flips too; no row moves.
    ForgetViewCalls();
    mController->ToggleSortDirection(kOtherColumn);
    EXPECT_EQ(mAttributes->IsColumnSortAscending(kOtherColumn), 0);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{4, 2, 0, 5, 3, 1}));
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"Title Invalidate"}));
}

TEST_F(ControllerSortingTest, TheSortOperationsNeedTheAttributes) {
    // The controller-only boss yields a controller without attributes. Each sort operation raises
    // its own bug alert, and RemoveSortColumn answers kFalse.
    const InterfacePtr<ISCListBoxController> controller(
        CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    ExpectBugAlerts([&] { controller->SetSortColumn(kTextColumn, 2); }, {BugText(kControllerTag, 2468)});
    ExpectBugAlerts([&] { EXPECT_EQ(controller->RemoveSortColumn(kTextColumn), kFalse); },
                    {BugText(kControllerTag, 2059)});
    ExpectBugAlerts([&] { controller->ToggleSortDirection(kTextColumn); }, {BugText(kControllerTag, 2522)});
}

} // namespace
