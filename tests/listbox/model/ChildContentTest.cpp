/*
 * Tests how the row model shows child contents under rows. Expanding a row's child key inserts the
 * child's rows one level down, collapsing erases them together with their descendants, and a
 * rebuild sorts each level by the descending text key. The fixture class builds a small tree of
 * FakeContent objects and offers helpers that act as the controller does, name the shown rows and
 * find a row by content and content row. The tests check row order, levels, ancestor paths, rows
 * outside the list, partial insertion on failure and the bug alert for a content tree that leads
 * back to an ancestor.
 */
#include "framework/failure/FailThrow.h"
#include "tests/listbox/model/RowModelFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::ElementsAre;

constexpr uint64 kKeyA = 1;
constexpr uint64 kKeyB = 2;
// The source line that the bug alert names for a content cycle.
constexpr SourceLine kContentCycleLine = 779;

// The root's row 0 offers child A under key A and child B under key B, its row 2 child C under key A; A's row
// 1 offers the grandchild G under key A. Rows list their keys as A, then B.
class ChildContentTest : public RowModelFixture {
protected:
    void SetUp() override {
        RowModelFixture::SetUp();
        // Descending text order puts R2 before R1 before R0, and does the same inside each child.
        mSortKeys.keys = {kTextDescending};
        mRoot.childKeys = {kKeyA, kKeyB};
        mRoot.SetChild(0, kKeyA, &mA);
        mRoot.SetChild(0, kKeyB, &mB);
        mRoot.SetChild(2, kKeyA, &mC);
        mA.childKeys = {kKeyA};
        mA.SetChild(1, kKeyA, &mG);
    }

    // What the controller's SetRowExpanded does with the rows.
    bool SetRowExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand) {
        // When the key already has the requested state, nothing changes and false comes back, as a
        // second expand shows.
        if (!mModel.SetChildKeyExpanded(iListBoxRow, iChildKey, iExpand))
            return false;
        // Expanding inserts the child's rows; collapsing erases every row collected under the key
        // and records whether a selected row was among them.
        if (iExpand)
            mModel.ExpandChildContent(iListBoxRow, iChildKey);
        else
            mLastCollapseErasedSelected = mModel.EraseRows(mModel.CollectChildRows(iListBoxRow, iChildKey));
        return true;
    }

    int32 RowOf(PCSCListBoxContent* iContentP, int32 iRow) { return mModel.FindLast({iContentP, iRow}); }

    // The rows as content:row/level, first to last.
    std::vector<std::string> Shown() {
        // Each row reads as content name, content row and level, so R0/0 is root row 0 at level 0.
        std::vector<std::string> rows;
        for (int32 index = 0; index < mModel.CountRows(); ++index) {
            const SCListBoxRow& row = mModel.GetRow(index);
            rows.push_back(Name(row.contentRow.contentP) + std::to_string(row.contentRow.row) + "/" +
                           std::to_string(row.level));
        }
        return rows;
    }
    std::string Name(const PCSCListBoxContent* iContentP) const {
        const std::map<const PCSCListBoxContent*, std::string> names = {
            {&mRoot, "R"}, {&mA, "A"}, {&mB, "B"}, {&mC, "C"}, {&mG, "G"}};
        const auto name = names.find(iContentP);
        // U marks a content the fixture does not name.
        return name == names.end() ? "U" : name->second;
    }

    FakeContent mRoot{{{"r0", 0}, {"r1", 0}, {"r2", 0}}};
    FakeContent mA{{{"a0", 0}, {"a1", 0}}};
    FakeContent mB{{{"b0", 0}}};
    FakeContent mC{{{"c0", 0}, {"c1", 0}}};
    FakeContent mG{{{"g0", 0}}};
    // Written by SetRowExpanded on each collapse and left as it is by an expand.
    bool mLastCollapseErasedSelected = false;
};

TEST_F(ChildContentTest, SetContentWithAChildKeyExpandsItAtEveryDepth) {
    mModel.SetContent(&mRoot, kKeyA);
    EXPECT_TRUE(ShowsAllRootRows());
    // Key A opens at every depth: C under R2, A under R0 and G under A1 at level 2. Key B stays
    // closed, so B is absent.
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "C1/1", "C0/1", "R1/0", "R0/0", "A1/1", "G0/2", "A0/1"));
    EXPECT_EQ(mModel.GetMaxLevel(), 2);
    EXPECT_EQ(mModel.GetRow(RowOf(&mA, 1)).parentKey, kKeyA);
}

TEST_F(ChildContentTest, AChildExpandedLaterStartsWithItsOwnChildrenCollapsed) {
    mModel.SetContent(&mRoot, kInvalidColumnID);
    EXPECT_TRUE(SetRowExpanded(RowOf(&mRoot, 0), kKeyA, kTrue));
    // A second expand of the same key is refused and inserts nothing.
    EXPECT_FALSE(SetRowExpanded(RowOf(&mRoot, 0), kKeyA, kTrue));
    EXPECT_TRUE(ShowsAllRootRows());
    // G does not appear, because A came in with its own key A collapsed.
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "R1/0", "R0/0", "A1/1", "A0/1"));
}

TEST_F(ChildContentTest, ExpandingAKeyWithoutChildRecordsItAndShowsNoRows) {
    mModel.SetContent(&mRoot, kInvalidColumnID);
    // Root row 1 has no child, yet its key is recorded as expanded and the list keeps its 3 rows.
    EXPECT_TRUE(SetRowExpanded(RowOf(&mRoot, 1), kKeyA, kTrue));
    EXPECT_TRUE(mModel.IsChildContentExpanded(RowOf(&mRoot, 1), kKeyA));
    EXPECT_EQ(mModel.CountRows(), 3);
}

TEST_F(ChildContentTest, ChildContentsStandInTheOrderTheirRowListsThemWhateverTheOrderOfExpanding) {
    mModel.SetContent(&mRoot, kInvalidColumnID);
    SetRowExpanded(RowOf(&mRoot, 0), kKeyB, kTrue);
    SetRowExpanded(RowOf(&mRoot, 0), kKeyA, kTrue);
    EXPECT_TRUE(ShowsAllRootRows());
    // B was expanded first, but its rows follow A's because the root lists key A before key B.
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "R1/0", "R0/0", "A1/1", "A0/1", "B0/1"));
}

// Before any rebuild, the rows of a child go before those of the keys listed after it and behind those of the
// keys listed before it; a key the row does not list goes last.
TEST_F(ChildContentTest, AChildsRowsAreInsertedAtTheirPlaceUnderTheRow) {
    // Key 7 is not among the root's childKeys, so its child goes after the children of every
    // listed key.
    FakeContent unlisted({{"u0", 0}});
    mRoot.SetChild(0, 7, &unlisted);
    mModel.SetContent(&mRoot, kInvalidColumnID);
    const int32 row = RowOf(&mRoot, 0);
    mModel.SetChildKeyExpanded(row, kKeyB, kTrue);
    // InsertChildContent returns the number of rows inserted; with no rebuild, A's rows keep
    // content order, A0 then A1.
    EXPECT_EQ(mModel.InsertChildContent(row, kKeyB, kInvalidColumnID), 1);
    mModel.SetChildKeyExpanded(row, 7, kTrue);
    EXPECT_EQ(mModel.InsertChildContent(row, 7, kInvalidColumnID), 1);
    mModel.SetChildKeyExpanded(row, kKeyA, kTrue);
    EXPECT_EQ(mModel.InsertChildContent(row, kKeyA, kInvalidColumnID), 2);
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "R1/0", "R0/0", "A0/1", "A1/1", "B0/1", "U0/1"));
    // A row with no child under the key answers kNoChildContent.
    EXPECT_EQ(mModel.InsertChildContent(RowOf(&mRoot, 1), kKeyA, kInvalidColumnID),
              SCListBoxRowModel::kNoChildContent);
}

TEST_F(ChildContentTest, CollapsingRemovesTheChildWithItsDescendantsButNotTheOtherChildren) {
    mModel.SetContent(&mRoot, kKeyA);
    SetRowExpanded(RowOf(&mRoot, 0), kKeyB, kTrue);
    // G is selected, so erasing A's rows, G among them, reports a selected row.
    mModel.SetRowSelected(RowOf(&mG, 0), 1);
    EXPECT_TRUE(SetRowExpanded(RowOf(&mRoot, 0), kKeyA, kFalse));
    EXPECT_TRUE(mLastCollapseErasedSelected);
    EXPECT_TRUE(ShowsAllRootRows());
    // The collapse concerns key A of R0 only: C under R2 and B under R0 stay.
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "C1/1", "C0/1", "R1/0", "R0/0", "B0/1"));
    // Collapsing C under R2 erases no selected row, so the conjunction is false.
    EXPECT_FALSE(SetRowExpanded(RowOf(&mRoot, 2), kKeyA, kFalse) && mLastCollapseErasedSelected);
}

// What RefreshChildContent does after the client changed a child's rows: the child's rows come back as they
// are now, sorted and unselected.
TEST_F(ChildContentTest, AChildReadAgainShowsItsCurrentRows) {
    mModel.SetContent(&mRoot, kKeyA);
    const int32 row = RowOf(&mRoot, 0);
    mModel.SetRowSelected(RowOf(&mA, 0), 1);
    // A now holds three rows; its old rows, one of them selected, are erased and read again.
    mA.values = {{"a0", 0}, {"z1", 0}, {"a2", 0}};
    EXPECT_TRUE(mModel.EraseRows(mModel.CollectChildRows(row, kKeyA)));
    // Three rows come back. The rebuild sorts them descending, z1, a2, a0, all unselected, and A1
    // no longer shows G.
    EXPECT_EQ(mModel.InsertChildContent(row, kKeyA, kInvalidColumnID), 3);
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_TRUE(ShowsAllRootRows());
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "C1/1", "C0/1", "R1/0", "R0/0", "A1/1", "A2/1", "A0/1"));
    for (int32 index = 0; index < mModel.CountRows(); ++index)
        EXPECT_EQ(mModel.GetRow(index).selected, 0);
}

TEST_F(ChildContentTest, ARowsLevelAndPathNameItsAncestorsWithTheirPositions) {
    // Before any content is set, the deepest level is 0.
    EXPECT_EQ(mModel.GetMaxLevel(), 0);
    mModel.SetContent(&mRoot, kKeyA);
    // The path starts with 5 entries and comes back with exactly one per level, root first.
    std::vector<SCListBoxRowPathEntry> path(5);
    int32 level = -1;
    mModel.GetRowLevel(RowOf(&mG, 0), &level, &path);
    EXPECT_EQ(level, 2);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].contentRow, (SCListBoxContentRow{&mRoot, 0}));
    // The position is the row's place among its shown siblings: R0 is third under the root, so 2,
    // and A1 is first under R0, so 0.
    EXPECT_EQ(path[0].position, 2u);
    EXPECT_EQ(path[1].contentRow, (SCListBoxContentRow{&mA, 1}));
    EXPECT_EQ(path[1].position, 0u);
    EXPECT_EQ(path[2].contentRow, (SCListBoxContentRow{&mG, 0}));

    mModel.GetRowLevel(RowOf(&mRoot, 1), &level, &path);
    EXPECT_EQ(level, 0);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].contentRow, (SCListBoxContentRow{&mRoot, 1}));
    // Both places may be passed as null.
    mModel.GetRowLevel(0, nullptr, nullptr);
}

TEST_F(ChildContentTest, RowsOutsideTheListAreRefusedOrAnsweredAsNotExpanded) {
    mModel.SetContent(&mRoot, kInvalidColumnID);
    // Asking whether a row outside 0 to 2 is expanded answers false without an alert, while the
    // setter, the collection and the level query each raise a bug alert on such a row.
    EXPECT_FALSE(mModel.IsChildContentExpanded(-1, kKeyA));
    EXPECT_FALSE(mModel.IsChildContentExpanded(3, kKeyA));
    ExpectBugAlert([&] { mModel.SetChildKeyExpanded(3, kKeyA, kTrue); },
                   BugText(kControllerTag, 2671, "0 <= iListBoxRow && iListBoxRow < mRows.size()"));
    ExpectBugAlert([&] { mModel.CollectChildRows(-1, kKeyA); },
                   BugText(kControllerTag, 463, "0 <= iListBoxRow && iListBoxRow < mRows.size()"));
    ExpectBugAlert([&] { mModel.GetRowLevel(3, nullptr, nullptr); },
                   BugText(kControllerTag, 2808, "0 <= iListBoxRow && iListBoxRow<mRows.size()"));
}

// Only the named rows go; the rows of children under them go with the next rebuild.
TEST_F(ChildContentTest, ChildRowsOfARemovedRowGoWithTheNextRebuild) {
    mModel.SetContent(&mRoot, kKeyA);
    // Removing root row 0 with row numbers kept erases only R0's row; A's two rows stay until the
    // rebuild drops them.
    mModel.RemoveContentRows({&mRoot, 0}, 1, SCListBoxRowModel::Shift::kKeepRowNumbers);
    EXPECT_EQ(mModel.CountShownRows(&mA), 2);
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_EQ(mModel.CountShownRows(&mA), 0);
    EXPECT_TRUE(Consistent({1, 2}));
}

// A content below the root gets rows of its own: they stand under their parent row after the rebuild.
TEST_F(ChildContentTest, RowsInsertedForAChildContentStandUnderTheirParentRow) {
    mModel.SetContent(&mRoot, kInvalidColumnID);
    // A's content sits at level 1, so G's rows under key A would go at level 2.
    EXPECT_EQ(mModel.LevelOfNewRows(&mG, kKeyA, 0), 2);
    // A was never expanded, yet an inserted A row shows at level 1 under R0; after the second
    // insertion, A1 stands before A0.
    InsertContentRows(&mA, 0, 1, kKeyA);
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "R1/0", "R0/0", "A0/1"));
    InsertContentRows(&mA, 1, 1, kKeyA);
    EXPECT_THAT(Shown(), ElementsAre("R2/0", "R1/0", "R0/0", "A1/1", "A0/1"));
}

TEST_F(ChildContentTest, AnInsertionThatFailsMidwayKeepsTheRowsInsertedSoFar) {
    // Reading the child content of root row 1 throws, after R0 with its descendants and R1 itself
    // were appended.
    mRoot.onGetChildContent = [](int32 iRow) {
        if (iRow == 1)
            SCThrowFail(0x81C33);
    };
    EXPECT_EQ(
        CatchFailure([&] { mModel.AppendContentRows(&mRoot, kInvalidColumnID, 0, 3, 0, kKeyA); }).GetCode(),
        0x81C33);
    // The rows appended before the failure stay, in append order; R2 never comes in.
    EXPECT_THAT(Shown(), ElementsAre("R0/0", "A0/1", "A1/1", "G0/2", "R1/0"));
}

// A child content that leads back to an ancestor would have the walks through the tree recurse for ever.
TEST_F(ChildContentTest, AContentTreeThatLeadsBackToAnAncestorIsAProgrammingError) {
    // Each case makes a content reachable from itself, through a direct child, a grandchild, a
    // later expansion or a depth search, and must end in the cycle alert.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a row whose child is its own content, expanded at every depth",
         [&] {
             mRoot.SetChild(1, kKeyA, &mRoot);
             mModel.SetContent(&mRoot, kKeyA);
         }},
        {"a grandchild that is the root, expanded at every depth",
         [&] {
             mA.SetChild(0, kKeyA, &mRoot);
             mModel.SetContent(&mRoot, kKeyA);
         }},
        {"a child that is the root, expanded and rebuilt",
         [&] {
             mRoot.SetChild(1, kKeyB, &mRoot);
             mModel.SetContent(&mRoot, kInvalidColumnID);
             SetRowExpanded(RowOf(&mRoot, 1), kKeyB, kTrue);
         }},
        {"a search for a content's depth",
         [&] {
             mRoot.SetChild(1, kKeyB, &mRoot);
             mModel.SetContent(&mRoot, kInvalidColumnID);
             mModel.LevelOfNewRows(&mB, kKeyB, 0);
         }},
    };
    for (const auto& [name, walk] : cases) {
        SCOPED_TRACE(name);
        // The links a previous case set are erased first, so each case starts from the fixture's
        // tree plus its own link.
        mRoot.children.erase({1, kKeyA});
        mRoot.children.erase({1, kKeyB});
        mA.children.erase({0, kKeyA});
        ExpectBugAlert(walk, BugText(kControllerTag, kContentCycleLine));
    }
}

} // namespace
