#include "tests/listbox/ListBoxFixture.h"
#include "tests/support/AlertTexts.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr uint64 kChildKeyA = FakeContent::kTextColumn;
// A child key of a column ID beyond 16 bits.
constexpr uint64 kWideKey = 0x100000001;
const std::string kChildSelectionChanged = "Message selection changed";

// The list box of three root rows "r0" to "r2" (shown in that order, no sort keys). Root row 0 offers child A
// under kChildKeyA and child B under kWideKey; A's row 1 offers the grandchild G under kWideKey. What the
// list box asks of the rows view and the messages its subject sends land in one log.
class ControllerChildContentTest : public ListBoxFixture {
protected:
    void SetUp() override {
        ListBoxFixture::SetUp();
        ObserveClientMessages([](const std::string& iMessage) {
            ViewCalls().push_back(iMessage == "selection" ? kChildSelectionChanged : "Message other");
        });
        mContent.childKeys = {kChildKeyA, kWideKey};
        mContent.SetChild(0, kChildKeyA, &mA);
        mContent.SetChild(0, kWideKey, &mB);
        mA.childKeys = {kWideKey};
        mA.SetChild(1, kWideKey, &mG);
        Show({{"r0", 0}, {"r1", 1}, {"r2", 2}});
    }
    // The rows as content:row/level, first to last.
    std::vector<std::string> Shown() {
        std::vector<std::string> rows;
        for (int32 index = 0; index < mController->CountRows(); ++index) {
            const SCListBoxRow& row = mController->GetRow(index);
            const PCSCListBoxContent* contentP = row.contentRow.contentP;
            const std::string name = contentP == &mContent ? "R"
                                     : contentP == &mA     ? "A"
                                     : contentP == &mB     ? "B"
                                     : contentP == &mG     ? "G"
                                                           : "?";
            rows.push_back(name + std::to_string(row.contentRow.row) + "/" + std::to_string(row.level));
        }
        return rows;
    }

    FakeContent mA{{{"a0", 0}, {"a1", 1}}};
    FakeContent mB{{{"b0", 0}}};
    FakeContent mG{{{"g0", 0}}};
};

TEST_F(ControllerChildContentTest, ExpandingShowsTheChildRowsOnceAndRedrawsTheTriangleCell) {
    ForgetViewCalls();
    EXPECT_EQ(mController->SetRowExpanded(0, kChildKeyA, kTrue, 1, 0), kTrue);
    EXPECT_THAT(Shown(), ElementsAre("R0/0", "A0/1", "A1/1", "R1/0", "R2/0"));
    ASSERT_FALSE(ViewCalls().empty());
    EXPECT_EQ(ViewCalls().front(), "Cell 0 10");
    EXPECT_EQ(mController->IsChildContentExpanded(0, kChildKeyA), kTrue);

    // Expanding again changes nothing and redraws nothing.
    ForgetViewCalls();
    EXPECT_EQ(mController->SetRowExpanded(0, kChildKeyA, kTrue, 1, 0), kFalse);
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerChildContentTest, ChildRowsFollowTheOrderOfTheKeysWhateverOrderTheyWereExpandedIn) {
    mController->SetRowExpanded(0, kWideKey, kTrue, 1, 0);
    mController->SetRowExpanded(0, kChildKeyA, kTrue, 1, 0);
    EXPECT_THAT(Shown(), ElementsAre("R0/0", "A0/1", "A1/1", "B0/1", "R1/0", "R2/0"));
    // A child expanded later starts with its own children collapsed.
    EXPECT_EQ(mController->IsChildContentExpanded(2, kWideKey), kFalse);
}

TEST_F(ControllerChildContentTest, ExpandingAKeyWithoutAChildContentRecordsItAndShowsNoRows) {
    // Kept as the list box always did: the key stays expanded although nothing was inserted.
    EXPECT_EQ(mController->SetRowExpanded(1, kChildKeyA, kTrue, 1, 0), kTrue);
    EXPECT_EQ(mController->CountRows(), 3);
    EXPECT_EQ(mController->IsChildContentExpanded(1, kChildKeyA), kTrue);
}

TEST_F(ControllerChildContentTest, CollapsingRemovesTheChildWithItsDescendantsAndTellsOfASelectedOne) {
    mController->SetRowExpanded(0, kChildKeyA, kTrue, 1, 0);
    mController->SetRowExpanded(0, kWideKey, kTrue, 1, 0);
    mController->SetRowExpanded(2, kWideKey, kTrue, 1, 0);
    ASSERT_THAT(Shown(), ElementsAre("R0/0", "A0/1", "A1/1", "G0/2", "B0/1", "R1/0", "R2/0"));
    int32 grandchild = 3;
    mController->SelectRow(&grandchild, kFalse, 0, kFalse);

    ForgetViewCalls();
    EXPECT_EQ(mController->SetRowExpanded(0, kChildKeyA, kFalse, 1, 0), kTrue);
    EXPECT_THAT(Shown(), ElementsAre("R0/0", "B0/1", "R1/0", "R2/0"));
    EXPECT_EQ(std::count(ViewCalls().begin(), ViewCalls().end(), kChildSelectionChanged), 1);
    EXPECT_EQ(ViewCalls().front(), "Cell 0 10");
    // The rows that vanished at the end are erased.
    EXPECT_EQ(ViewCalls().back(), "Below 3");
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerChildContentTest, RefreshShowsTheChildsCurrentRowsSortedAndExpandsAWideKeyBelow) {
    mAttributes->SetSortColumn(kTextColumn, 2);
    mController->SetContent(&mContent, kInvalidColumnID);
    const int32 root0 = mController->FindContentRow({&mContent, 0});
    // Not expanded: nothing happens.
    mController->RefreshChildContent({&mContent, 0}, kChildKeyA, kWideKey, 1);
    EXPECT_EQ(mController->CountRows(), 3);

    mController->SetRowExpanded(root0, kChildKeyA, kTrue, 1, 0);
    mA.values = {{"a2", 2}, {"a0", 0}, {"a1", 1}};
    mController->RefreshChildContent({&mContent, 0}, kChildKeyA, kWideKey, 1);
    // A's row 1 expands its grandchild: the key to expand below is a full 64-bit column ID.
    EXPECT_THAT(Shown(), ElementsAre("R0/0", "A1/1", "G0/2", "A2/1", "A0/1", "R1/0", "R2/0"));
    EXPECT_TRUE(ShowsAllRows());
}

TEST_F(ControllerChildContentTest, LevelsAndPaths) {
    mController->SetRowExpanded(0, kChildKeyA, kTrue, 1, 0);
    mController->SetRowExpanded(2, kWideKey, kTrue, 1, 0);
    int32 level = -1;
    std::vector<SCListBoxRowPathEntry> path;
    mController->GetRowLevel(3, &level, &path);
    EXPECT_EQ(level, 2);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].contentRow, (SCListBoxContentRow{&mContent, 0}));
    EXPECT_EQ(path[1].contentRow, (SCListBoxContentRow{&mA, 1}));
    EXPECT_EQ(path[2].contentRow, (SCListBoxContentRow{&mG, 0}));
    mController->GetContentRowLevel({&mContent, 2}, &level, &path);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(path.size(), 1u);
    EXPECT_EQ(mController->GetMaxLevel(), 2);

    // A content row that is not shown: level 0, no path, nothing expanded.
    mController->GetContentRowLevel({&mB, 0}, &level, &path);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(mController->IsContentRowChildContentExpanded({&mB, 0}, kChildKeyA), kFalse);
    EXPECT_EQ(mController->SetContentRowExpanded({&mB, 0}, kChildKeyA, kTrue, 1, 0), kFalse);
    EXPECT_EQ(mController->IsContentRowChildContentExpanded({&mContent, 0}, kChildKeyA), kTrue);

    mController->SetContent(nullptr, kInvalidColumnID);
    EXPECT_EQ(mController->GetMaxLevel(), 0);
}

TEST_F(ControllerChildContentTest, RowsOutOfRangeAreArgumentChecks) {
    ExpectBugAlerts([&] { EXPECT_EQ(mController->SetRowExpanded(3, kChildKeyA, kTrue, 1, 0), kFalse); },
                    {BugText(kControllerTag, 2671, "0 <= iListBoxRow && iListBoxRow < mRows.size()")});
    ExpectBugAlerts([&] { mController->GetRowLevel(-1, nullptr, nullptr); },
                    {BugText(kControllerTag, 2808, "0 <= iListBoxRow && iListBoxRow<mRows.size()")});
    EXPECT_EQ(mController->IsChildContentExpanded(7, kChildKeyA), kFalse);
}

} // namespace
