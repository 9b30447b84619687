/*
 * Tests of SCListBoxRowModel driven through the fixture. Rows come from SetContent or from the
 * fixture's insert helpers, which run the same steps as the controller. Each test then checks the
 * rows with RowModelIsConsistent against the root rows that should be shown. The cases cover the
 * first-row and range checks that raise bug alerts, removal with and without renumbering, and
 * finding rows. They also cover how a rebuild behaves when Compare fails, rewrites the shared key
 * list, or gives no consistent order.
 */
#include "framework/failure/FailThrow.h"
#include "listbox/model/ListBoxSortKeys.h"
#include "tests/listbox/model/RowModelFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class RowModelTest : public RowModelFixture {
protected:
    // Rows 0 to 4: "c" 1, "a" 2, "b" 1, "a" 1, "b" 2.
    FakeContent mContent{{{"c", 1}, {"a", 2}, {"b", 1}, {"a", 1}, {"b", 2}}};
};

TEST_F(RowModelTest, SetContentShowsEveryRowSortedEnabledAndUnselected) {
    mSortKeys.keys = {kTextAscending, kNumberDescending};
    mModel.SetContent(&mContent, kInvalidColumnID);
    EXPECT_TRUE(ShowsAllRootRows());
    // Text ascending, then number descending: "a" 2 (row 1), "a" 1 (row 3), "b" 2 (row 4), "b" 1
    // (row 2), "c" 1 (row 0).
    EXPECT_THAT(ShownRowNumbers(), ElementsAre(1, 3, 4, 2, 0));
    for (int32 index = 0; index < mModel.CountRows(); ++index) {
        const SCListBoxRow& row = mModel.GetRow(index);
        EXPECT_EQ(row.enabled, 1);
        EXPECT_EQ(row.selected, 0);
        EXPECT_EQ(row.parentKey, kInvalidColumnID);
        EXPECT_TRUE(row.expandedChildKeys.empty());
    }
    // The shared ListBoxSortSpecs holds the keys of the last rebuild; the two-list test below
    // shows that it follows whichever model rebuilt last.
    EXPECT_EQ(ListBoxSortSpecs, mSortKeys.keys);
}

TEST_F(RowModelTest, SetContentAgainBuildsTheRowsAnewAndNullForgetsThem) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    mModel.SetRowSelected(2, 1);
    // A second SetContent on the same content drops the selection made on list row 2 rather than
    // keeping it.
    mModel.SetContent(&mContent, kInvalidColumnID);
    EXPECT_EQ(mModel.GetRow(2).selected, 0);
    EXPECT_TRUE(ShowsAllRootRows());

    mModel.SetContent(nullptr, kInvalidColumnID);
    EXPECT_EQ(mModel.GetRootContent(), nullptr);
    EXPECT_EQ(mModel.CountRows(), 0);
    // After a null content, the former root no longer has any shown rows.
    EXPECT_EQ(mModel.CountShownRows(&mContent), 0);
}

TEST_F(RowModelTest, ARowOutOfRangeIsTheAllZeroRow) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    // Both one before the first row and one past the last row fall outside the list.
    for (int32 index : {-1, mModel.CountRows()}) {
        const SCListBoxRow& row = mModel.GetRow(index);
        EXPECT_EQ(row.contentRow, (SCListBoxContentRow{nullptr, 0}));
        EXPECT_EQ(row.enabled, 0);
        EXPECT_EQ(row.level, 0);
        EXPECT_EQ(row.position, 0u);
    }
    // Content row 9 does not exist, so neither search finds it.
    EXPECT_EQ(mModel.FindFirst({&mContent, 9}), -1);
    EXPECT_EQ(mModel.FindLast({&mContent, 9}), -1);
}

TEST_F(RowModelTest, TheFirstInsertMakesTheContentTheRootAtLevelZero) {
    FakeContent content;
    // With no root yet, LevelOfNewRows and AppendContentRows take this content as the root.
    AppendRow(content, {"x", 1});
    EXPECT_EQ(mModel.GetRootContent(), &content);
    EXPECT_EQ(mModel.GetRow(0).level, 0);
    EXPECT_TRUE(ShowsAllRootRows());
}

// The notes panel appends one row per note; each lands at its sorted place at once.
TEST_F(RowModelTest, RowsAppendedOneByOneStandSortedAfterEachInsert) {
    mSortKeys.keys = {kTextDescending, kNumberAscending};
    FakeContent content;
    const std::vector<FakeContent::Value> values = {{"b", 2}, {"a", 1}, {"b", 1}, {"c", 0}, {"b", 2},
                                                    {"a", 1}, {"c", 3}, {"a", 0}, {"b", 2}, {"a", 1}};
    for (const FakeContent::Value& value : values) {
        AppendRow(content, value);
        ASSERT_TRUE(ShowsAllRootRows());
    }
    // Text descending groups c (3, 6), b (2, 0, 4, 8), a (7, 1, 5, 9), with number ascending
    // inside each group. Ties such as "b" 2 keep their row order because the last key ascends.
    EXPECT_THAT(ShownRowNumbers(), ElementsAre(3, 6, 2, 0, 4, 8, 7, 1, 5, 9));
}

TEST_F(RowModelTest, AFirstRowBelowTheShownRowsOfItsContentIsRefused) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    mContent.values.push_back({"d", 0});
    // Five rows are shown (0 to 4), so any first row below 5 would duplicate a shown row and is
    // refused.
    for (int32 firstRow : {4, 0, -1}) {
        SCOPED_TRACE(firstRow);
        ExpectBugAlert([&] { InsertContentRows(&mContent, firstRow, 1); },
                       BugText(kControllerTag, 1222, "iFirstRow >= CountShownRows(iContentP)"));
        // Each refused insert leaves the five shown rows untouched.
        EXPECT_TRUE(Consistent(RowsUpTo(5)));
    }
    InsertContentRows(&mContent, 5, 1);
    EXPECT_TRUE(ShowsAllRootRows());
}

TEST_F(RowModelTest, AContentThatIsNeitherTheRootNorBelowItIsAProgrammingError) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    FakeContent stranger({{"z", 0}});
    // The stranger content gets no rows from the refused insert.
    ExpectBugAlert([&] { InsertContentRows(&stranger, 0, 1); }, BugText(kControllerTag, 1221));
    EXPECT_EQ(mModel.CountShownRows(&stranger), 0);
}

TEST_F(RowModelTest, RemovingAContentRowWithTheShiftRenumbersTheRowsBehindIt) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    // No keys are set, so rows stand in content order and the selected list row shows content row
    // 2.
    mModel.SetRowSelected(mModel.FindLast({&mContent, 2}), 1);
    // The content loses its row before the model is told, so that ShowsAllRootRows counts the new,
    // shorter content.
    mContent.values.erase(mContent.values.begin() + 1);
    const SCListBoxRowModel::Removal removal =
        mModel.RemoveContentRows({&mContent, 1}, 1, SCListBoxRowModel::Shift::kCloseGap);
    EXPECT_EQ(removal.erased, 1);
    EXPECT_FALSE(removal.selectedErased);
    EXPECT_TRUE(ShowsAllRootRows());
    // The old content row 2 is now row 1 and keeps its selection.
    EXPECT_EQ(mModel.GetRow(mModel.FindLast({&mContent, 1})).selected, 1);

    mContent.values.erase(mContent.values.begin() + 1);
    EXPECT_TRUE(
        mModel.RemoveContentRows({&mContent, 1}, 1, SCListBoxRowModel::Shift::kCloseGap).selectedErased);
    EXPECT_TRUE(ShowsAllRootRows());
}

TEST_F(RowModelTest, RemovingWithoutTheShiftKeepsTheRowNumbers) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    const SCListBoxRowModel::Removal removal =
        mModel.RemoveContentRows({&mContent, 1}, 2, SCListBoxRowModel::Shift::kKeepRowNumbers);
    EXPECT_EQ(removal.erased, 2);
    // Rows 1 and 2 leave the list, but the content still has them, so rows 3 and 4 keep their
    // numbers.
    EXPECT_TRUE(Consistent({0, 3, 4}));
}

// The content deleted rows that the list box never showed: the rows behind them still move down.
TEST_F(RowModelTest, TheShiftAppliesAlsoWhenNoShownRowWasErased) {
    mContent.values.push_back({"z", 0});
    mModel.SetContent(&mContent, kInvalidColumnID);
    mModel.RemoveContentRows({&mContent, 3}, 1, SCListBoxRowModel::Shift::kKeepRowNumbers);
    // Content row 3 is hidden while the content still has six rows.
    ASSERT_TRUE(Consistent({0, 1, 2, 4, 5}));

    mContent.values.erase(mContent.values.begin() + 3);
    const SCListBoxRowModel::Removal removal =
        mModel.RemoveContentRows({&mContent, 3}, 1, SCListBoxRowModel::Shift::kCloseGap);
    // The row removed from the content was not shown, so nothing is erased, yet the rows behind it
    // move down: 4 becomes 3 and 5 becomes 4.
    EXPECT_EQ(removal.erased, 0);
    EXPECT_TRUE(Consistent({0, 1, 2, 3, 4}));
    EXPECT_EQ(mModel.FindLast({&mContent, 5}), -1);
}

TEST_F(RowModelTest, ErasingListedRowsRenumbersTheirContentAndTellsWhetherOneWasSelected) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    mModel.SetRowSelected(4, 1);
    // The arguments are list indices; list rows 1 and 2 hold unselected content rows 1 and 2.
    EXPECT_FALSE(mModel.EraseRows({1, 2}));
    EXPECT_TRUE(Consistent({0, 3, 4}));
    // List indices 0 and 2 now hold content rows 0 and 4, and row 4 was selected.
    EXPECT_TRUE(mModel.EraseRows({0, 2}));
    EXPECT_TRUE(Consistent({3}));
    // An empty list erases nothing and reports no selection.
    EXPECT_FALSE(mModel.EraseRows({}));
}

TEST_F(RowModelTest, RunsAndListsOfRowsOutsideTheListAreRefused) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    const std::string runStart =
        BugText(kControllerTag, 1131, "0 <= iListBoxRow && iListBoxRow < mRows.size()");
    ExpectBugAlert([&] { mModel.CheckRowRun(-1, 1); }, runStart);
    // With five rows, a run starting at index 5 fails the start check.
    ExpectBugAlert([&] { mModel.CheckRowRun(5, 1); }, runStart);
    // Start 3 passes, but 3 + 3 is greater than 5, so the end check fails.
    ExpectBugAlert([&] { mModel.CheckRowRun(3, 3); },
                   BugText(kControllerTag, 1132, "iListBoxRow + iNumRows <= mRows.size()"));
    const std::vector<int32> pastTheEnd{0, 5};
    ExpectBugAlert([&] { mModel.CheckRowIndices(pastTheEnd); },
                   BugText(kControllerTag, 344, "0 <= iListBoxRows[i] && iListBoxRows[i] < mRows.size()"));
    ExpectBugAlert([&] { mModel.SetRowEnabled(5, 0); },
                   BugText(kControllerTag, 2613, "0 <= iListBoxRow && iListBoxRow<mRows.size()"));
    // Start 3 with 2 rows ends exactly at 5, which is allowed.
    EXPECT_NO_THROW(mModel.CheckRowRun(3, 2));
    EXPECT_NO_THROW(mModel.CheckRowIndices({0, 4}));
    EXPECT_TRUE(ShowsAllRootRows());
}

TEST_F(RowModelTest, TheEnabledFlagChangesOnlyWhenItDiffers) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    // The row starts enabled, so setting it enabled again reports no change.
    EXPECT_FALSE(mModel.SetRowEnabled(1, 1));
    EXPECT_TRUE(mModel.SetRowEnabled(1, 0));
    EXPECT_EQ(mModel.GetRow(1).enabled, 0);
    EXPECT_FALSE(mModel.SetRowEnabled(1, 0));
}

// Two rows naming one content row only come from rows appended without the first-row check.
TEST_F(RowModelTest, TheFirstMatchIsFoundFromTheStartAndTheLastFromTheEnd) {
    mModel.SetContent(&mContent, kInvalidColumnID);
    // This append skips the level and first-row steps and the rebuild. With no keys, the new row
    // lands at index 5 after the five rows that are already shown.
    mModel.AppendContentRows(&mContent, kInvalidColumnID, 2, 1, 0, kInvalidColumnID);
    EXPECT_EQ(mModel.FindFirst({&mContent, 2}), 2);
    EXPECT_EQ(mModel.FindLast({&mContent, 2}), 5);
}

// A failing rebuild leaves the rows as they stood: the new row at the end with its row number as position.
TEST_F(RowModelTest, ACompareThatFailsLeavesTheRowsAsTheyStoodBeforeTheRebuild) {
    mSortKeys.keys = {kTextAscending};
    mContent.values.push_back({"a", 0});
    // Six rows, sorted by text: the content row 5 "a" 0 added above joins the five "c" 1, "a" 2,
    // "b" 1, "a" 1, "b" 2.
    mModel.SetContent(&mContent, kInvalidColumnID);
    // Content row 0 leaves the list but stays in the content, so the new row gets number 6.
    mModel.RemoveContentRows({&mContent, 0}, 1, SCListBoxRowModel::Shift::kKeepRowNumbers);
    std::vector<int32> rows = ShownRowNumbers();
    mContent.onCompare = [](int32, int32, const std::vector<SCListBoxSortSpec>&) { SCThrowFail(0x81C33); };

    mContent.values.push_back({"a", 0});
    const int32 level = mModel.LevelOfNewRows(&mContent, kInvalidColumnID, 6);
    mModel.AppendContentRows(&mContent, kInvalidColumnID, 6, 1, level, kInvalidColumnID);
    EXPECT_EQ(CatchFailure([&] { mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows); }).GetCode(),
              0x81C33);
    rows.push_back(6);
    EXPECT_EQ(ShownRowNumbers(), rows);
    // The sorted rows keep positions equal to their list index, while the unplaced row carries its
    // content row number 6.
    EXPECT_EQ(mModel.GetRow(4).position, 4u);
    EXPECT_EQ(mModel.GetRow(5).position, 6u);

    mSortKeys.keys = {kTextDescending};
    // A rebuild under new keys also fails, and it too keeps the rows as they stood.
    EXPECT_EQ(CatchFailure([&] { mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows); }).GetCode(),
              0x81C33);
    EXPECT_EQ(ShownRowNumbers(), rows);

    mContent.onCompare = nullptr;
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    // Once Compare succeeds, the rebuild places everything; row 0, removed earlier, stays out.
    EXPECT_TRUE(Consistent({1, 2, 3, 4, 5, 6}));
}

TEST_F(RowModelTest, AFailedSetContentLeavesNoRootAndNoRows) {
    mContent.onCompare = [](int32, int32, const std::vector<SCListBoxSortSpec>&) { SCThrowFail(0x81C33); };
    // Compare is asked even with an empty key list, so both rounds fail.
    for (const std::vector<SCListBoxSortSpec>& keys : {std::vector<SCListBoxSortSpec>{}, {kTextAscending}}) {
        mSortKeys.keys = keys;
        EXPECT_EQ(CatchFailure([&] { mModel.SetContent(&mContent, kInvalidColumnID); }).GetCode(), 0x81C33);
        EXPECT_EQ(mModel.GetRootContent(), nullptr);
        EXPECT_EQ(mModel.CountRows(), 0);
    }
}

// The keys that the rebuild took stay what Compare is handed, whatever happens to the shared list meanwhile
// (an alert that Compare raised may let another list box rebuild).
TEST_F(RowModelTest, CompareIsHandedTheRebuildsOwnCopyOfTheSortKeys) {
    mSortKeys.keys = {kNumberAscending, kTextAscending};
    std::vector<std::vector<SCListBoxSortSpec>> handed;
    mContent.onCompare = [&](int32, int32, const std::vector<SCListBoxSortSpec>& iSortKeys) {
        handed.push_back(iSortKeys);
        // Each call overwrites the shared list; the next call must still be handed the model's own
        // keys.
        ListBoxSortSpecs = {kTextDescending};
    };
    mModel.SetContent(&mContent, kInvalidColumnID);
    ASSERT_FALSE(handed.empty());
    for (const std::vector<SCListBoxSortSpec>& keys : handed)
        EXPECT_EQ(keys, mSortKeys.keys);
    // Number ascending, then text ascending: the 1s are "a" (3), "b" (2), "c" (0), and the 2s are
    // "a" (1), "b" (4).
    EXPECT_THAT(ShownRowNumbers(), ElementsAre(3, 2, 0, 1, 4));
}

TEST_F(RowModelTest, TwoListsRebuiltOneAfterTheOtherEachSortByTheirOwnKeys) {
    TestSortKeys otherKeys;
    otherKeys.keys = {kNumberDescending};
    SCListBoxRowModel other(nullptr, otherKeys);
    mSortKeys.keys = {kTextAscending};
    mModel.SetContent(&mContent, kInvalidColumnID);
    FakeContent otherContent(mContent.values);
    other.SetContent(&otherContent, kInvalidColumnID);
    EXPECT_TRUE(ShowsAllRootRows());
    EXPECT_TRUE(RowModelIsConsistent(other, otherKeys.keys, RowsUpTo(5)));
    // The other model rebuilt last, so the shared list holds its keys.
    EXPECT_EQ(ListBoxSortSpecs, otherKeys.keys);
}

// With no keys, Compare is still asked (with an empty list) and equal rows keep their row order; the last
// key's direction alone orders equal rows.
TEST_F(RowModelTest, EqualRowsStandInRowOrderReversedWhenTheLastKeyIsDescending) {
    FakeContent same({{"a", 1}, {"a", 1}, {"a", 1}, {"a", 1}});
    const std::vector<std::pair<std::vector<SCListBoxSortSpec>, std::vector<int32>>> cases = {
        {{}, {0, 1, 2, 3}},
        {{kTextDescending, kNumberAscending}, {0, 1, 2, 3}},
        {{kTextAscending, kNumberDescending}, {3, 2, 1, 0}},
    };
    for (const auto& [keys, order] : cases) {
        mSortKeys.keys = keys;
        // The count is reset each round, so the check below proves that this SetContent itself
        // asked Compare.
        same.compareCalls = 0;
        mModel.SetContent(&same, kInvalidColumnID);
        EXPECT_EQ(ShownRowNumbers(), order);
        EXPECT_GT(same.compareCalls, 0);
    }
}

// A Compare that is no order (as one that answers 0 after a failure it caught) still leaves every row once.
TEST_F(RowModelTest, ACompareThatIsNoOrderStillLeavesEveryRowOnce) {
    FakeContent content;
    uint32 seed = 1;
    // A linear congruential step whose answer is -1, 0 or 1 regardless of the rows compared.
    content.answer = [&](int32, int32) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32>((seed >> 16) % 3) - 1;
    };
    mSortKeys.keys = {kTextAscending};
    for (int32 row = 0; row < 300; ++row)
        AppendRow(content, {"a", row});
    mSortKeys.keys = {kTextDescending};
    // The keys changed, so this rebuild orders all 300 rows anew under the random answers.
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    std::vector<int32> rows = ShownRowNumbers();
    // Sorting the row numbers checks that each row appears exactly once, with none lost or
    // duplicated.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, RowsUpTo(300));
}

} // namespace
