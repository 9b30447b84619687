#include "framework/failure/FailThrow.h"
#include "tests/listbox/model/RowModelFixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

class RowSortingTest : public RowModelFixture {
protected:
    FakeContent::Value RandomValue() {
        static const char* const kTexts[] = {"a", "b", "c", "d"};
        return {kTexts[mRandom() % 4], static_cast<int64>(mRandom() % 6)};
    }
    int32 RandomBelow(int32 iCount) { return static_cast<int32>(mRandom() % static_cast<uint32>(iCount)); }

    // Fills the content one row at a time, as the notes panel does.
    void FillOneAtATime(FakeContent& ioContent, int32 iCount) {
        for (int32 row = 0; row < iCount; ++row)
            AppendRow(ioContent, RandomValue());
    }

    // The row's content row gets a new value; its list row is reported as changed.
    void EditRow(FakeContent& ioContent, int32 iListBoxRow) {
        ioContent.values[static_cast<std::size_t>(mModel.GetRow(iListBoxRow).contentRow.row)] = RandomValue();
        mModel.MarkRowOrderStale(iListBoxRow);
    }

    std::mt19937 mRandom{11};
};

// The model tester: random appends, edits (alone and in batches), removals, key changes and selections,
// followed at random steps by the checks of RowModelIsConsistent and by a look at the selection, which must
// follow its rows.
TEST_F(RowSortingTest, EveryChangeLeavesTheRowsAsAFullSortWould) {
    for (uint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        mRandom.seed(seed);
        FakeContent content;
        mSortKeys.keys = {kTextAscending, kNumberDescending};
        mModel.SetContent(nullptr, kInvalidColumnID);
        std::set<int32> selected;
        for (int32 step = 0; step < 400; ++step) {
            const int32 count = content.CountRows();
            const uint32 kind = count < 20 ? 0 : mRandom() % 10;
            if (kind <= 3) {
                AppendRow(content, RandomValue());
            } else if (kind == 4) {
                const int32 row = RandomBelow(count);
                content.values.erase(content.values.begin() + row);
                mModel.RemoveContentRows({&content, row}, 1, SCListBoxRowModel::Shift::kCloseGap);
                std::set<int32> moved;
                for (int32 selectedRow : selected)
                    if (selectedRow != row)
                        moved.insert(selectedRow > row ? selectedRow - 1 : selectedRow);
                selected = moved;
            } else if (kind <= 6) {
                EditRow(content, RandomBelow(count));
                mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
            } else if (kind == 7) {
                for (int32 edit = RandomBelow(5); edit >= 0; --edit)
                    EditRow(content, RandomBelow(count));
                if (mRandom() % 2)
                    AppendRow(content, RandomValue());
                else
                    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
            } else if (kind == 8) {
                mSortKeys.keys = {mRandom() % 2 ? kNumberAscending : kNumberDescending,
                                  mRandom() % 2 ? kTextAscending : kTextDescending};
                mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
            } else {
                const int32 index = RandomBelow(count);
                mModel.SetRowSelected(index, 1);
                selected.insert(mModel.GetRow(index).contentRow.row);
            }
            if (mRandom() % 2 == 0 && step + 1 < 400)
                continue;
            ASSERT_TRUE(ShowsAllRootRows()) << "step " << step << " kind " << kind;
            for (int32 index = 0; index < mModel.CountRows(); ++index) {
                const SCListBoxRow& row = mModel.GetRow(index);
                ASSERT_EQ(row.selected != 0, selected.count(row.contentRow.row) == 1) << "step " << step;
            }
        }
    }
}

// Placing a new row costs a binary search, not a sort: far from the n log n calls per insert of a full sort.
TEST_F(RowSortingTest, AnAppendedOrEditedRowIsPlacedWithAboutLogNComparisons) {
    mSortKeys.keys = {kTextAscending, kNumberAscending};
    FakeContent content;
    FillOneAtATime(content, 2000);
    const double logN = std::log2(2000.0);
    EXPECT_LT(content.compareCalls, static_cast<int>(2000 * (logN + 3)));

    // A search asks the first rows of the blocks, then within one block: at most two more than log2(n).
    const int placement = static_cast<int>(logN) + 3;
    content.compareCalls = 0;
    AppendRow(content, RandomValue());
    EXPECT_LE(content.compareCalls, placement);

    content.compareCalls = 0;
    EditRow(content, 1000);
    EditRow(content, 17);
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_LE(content.compareCalls, 2 * placement + 1);
    EXPECT_TRUE(ShowsAllRootRows());

    content.compareCalls = 0;
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_EQ(content.compareCalls, 0);
}

// A failure of client code leaves the rows as they were: a Compare while an edited row is placed, a child
// content asked for during a full sort (each row is asked for its child contents, as in a tree).
TEST_F(RowSortingTest, AFailureWhilePlacingOrSortingLeavesTheRowsAsTheyWere) {
    const auto failure = [](auto&&...) { SCThrowFail(0x81C33); };
    struct Case {
        const char* name;
        std::function<void(FakeContent&)> fail;
        std::vector<SCListBoxSortSpec> keys;
    };
    const std::vector<Case> cases = {
        {"Compare, placing",
         [&](FakeContent& ioContent) { ioContent.onCompare = failure; },
         {kNumberAscending}},
        {"child contents, sorting in full",
         [&](FakeContent& ioContent) {
             ioContent.childKeys = {4};
             ioContent.onGetChildContent = failure;
         },
         {kTextAscending}},
    };
    for (const Case& failingCase : cases) {
        SCOPED_TRACE(failingCase.name);
        mSortKeys.keys = {kNumberAscending};
        FakeContent content;
        FillOneAtATime(content, 300);
        const std::vector<int32> before = ShownRowNumbers();
        failingCase.fail(content);

        EditRow(content, 10);
        mSortKeys.keys = failingCase.keys;
        EXPECT_EQ(CatchFailure([&] { mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows); }).GetCode(),
                  0x81C33);
        EXPECT_EQ(ShownRowNumbers(), before);
        for (int32 index = 0; index < mModel.CountRows(); ++index)
            EXPECT_EQ(mModel.GetRow(index).position, static_cast<uint32>(index));

        content.onCompare = nullptr;
        content.onGetChildContent = nullptr;
        mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
        EXPECT_TRUE(ShowsAllRootRows());
        mModel.SetContent(nullptr, kInvalidColumnID);
    }
}

// Compare may call code that changes the rows (an alert it raised lets the client work); the placement then
// starts again from the rows as they are.
TEST_F(RowSortingTest, RowsChangedWhilePlacingArePlacedAsTheyAreThen) {
    mSortKeys.keys = {kTextAscending};
    FakeContent content;
    FillOneAtATime(content, 40);
    bool removed = false;
    content.answer = [&](int32 iRow1, int32 iRow2) {
        if (removed)
            return content.Order(iRow1, iRow2, mSortKeys.keys);
        removed = true;
        content.values.erase(content.values.begin() + 3);
        mModel.RemoveContentRows({&content, 3}, 1, SCListBoxRowModel::Shift::kCloseGap);
        return 0;
    };
    AppendRow(content, RandomValue());
    EXPECT_TRUE(removed);
    EXPECT_TRUE(ShowsAllRootRows());
}

// Too many changed rows to place one by one: the rebuild sorts in full.
TEST_F(RowSortingTest, ManyEditedRowsAreSortedInFull) {
    mSortKeys.keys = {kTextDescending, kNumberAscending};
    FakeContent content;
    FillOneAtATime(content, 200);
    for (int32 index = 0; index < 120; ++index)
        EditRow(content, index);
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_TRUE(ShowsAllRootRows());
    AppendRow(content, RandomValue());
    EXPECT_TRUE(ShowsAllRootRows());
}

// Client code that Compare calls (an alert that repaints the list) reads the rows as they stood before the
// rebuild.
TEST_F(RowSortingTest, RowsReadWhilePlacingStandAsBefore) {
    mSortKeys.keys = {kTextAscending};
    FakeContent content;
    FillOneAtATime(content, 40);
    std::vector<int32> readWhilePlacing;
    content.onCompare = [&](int32, int32, const std::vector<SCListBoxSortSpec>&) {
        if (readWhilePlacing.empty())
            readWhilePlacing = ShownRowNumbers();
    };
    std::vector<int32> standing = ShownRowNumbers();
    AppendRow(content, {"a", 0});
    standing.push_back(40);
    EXPECT_TRUE(ShowsAllRootRows());
    EXPECT_EQ(readWhilePlacing, standing);
}

// A full sort moves each row whole: its flags and expanded keys go with it, over many blocks, under new keys
// and when the client asks for the order anew.
TEST_F(RowSortingTest, AFullSortMovesEachRowWithItsFlags) {
    mSortKeys.keys = {kTextAscending, kNumberAscending};
    FakeContent content;
    FillOneAtATime(content, 700);
    struct Flags {
        uint16 selected;
        uint16 enabled;
        std::vector<uint64> expandedChildKeys;
    };
    std::map<int32, Flags> flags;
    for (int32 index = 0; index < mModel.CountRows(); ++index) {
        if (index % 7 == 0)
            mModel.SetRowSelected(index, 1);
        if (index % 5 == 0)
            mModel.SetRowEnabled(index, 0);
        if (index % 11 == 0)
            mModel.SetChildKeyExpanded(index, 9, kTrue);
        const SCListBoxRow& row = mModel.GetRow(index);
        flags[row.contentRow.row] = {row.selected, row.enabled, row.expandedChildKeys};
    }
    const std::vector<std::pair<std::vector<SCListBoxSortSpec>, SCListBoxRowModel::Resort>> sorts = {
        {{kNumberDescending, kTextAscending}, SCListBoxRowModel::Resort::kChangedRows},
        {{kTextDescending}, SCListBoxRowModel::Resort::kChangedRows},
        {{kTextDescending}, SCListBoxRowModel::Resort::kAllRows},
        {{}, SCListBoxRowModel::Resort::kChangedRows},
    };
    for (const auto& [keys, resort] : sorts) {
        mSortKeys.keys = keys;
        mModel.Rebuild(resort);
        ASSERT_TRUE(ShowsAllRootRows());
        for (int32 index = 0; index < mModel.CountRows(); ++index) {
            const SCListBoxRow& row = mModel.GetRow(index);
            const Flags& expected = flags.at(row.contentRow.row);
            ASSERT_EQ(row.selected, expected.selected) << index;
            ASSERT_EQ(row.enabled, expected.enabled) << index;
            ASSERT_EQ(row.expandedChildKeys, expected.expandedChildKeys) << index;
        }
        EXPECT_EQ(mModel.CountSelectedRows(), 100);
    }
    // Rows placed one by one after the full sort find their place among the sorted ones.
    AppendRow(content, {"b", 3});
    EditRow(content, 350);
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    EXPECT_TRUE(ShowsAllRootRows());
}

// Compare may call code that changes the rows during a full sort as well, in a list of root rows alone and in
// a tree: a row taken out then stays out, the sort starts again from the rows as they are.
TEST_F(RowSortingTest, RowsChangedWhileSortingInFullAreSortedAsTheyAreThen) {
    constexpr uint64 kChildKey = 4;
    for (const bool withChild : {false, true}) {
        SCOPED_TRACE(withChild ? "a tree" : "root rows alone");
        mSortKeys.keys = {kTextAscending, kNumberAscending};
        FakeContent content;
        FakeContent child({{"x", 1}, {"y", 2}});
        FillOneAtATime(content, 40);
        if (withChild) {
            content.childKeys = {kChildKey};
            content.SetChild(0, kChildKey, &child);
            const int32 parent = mModel.FindFirst({&content, 0});
            mModel.SetChildKeyExpanded(parent, kChildKey, kTrue);
            mModel.ExpandChildContent(parent, kChildKey);
            ASSERT_EQ(mModel.CountRows(), 42);
        }
        bool removed = false;
        content.answer = [&](int32 iRow1, int32 iRow2) {
            if (!removed) {
                removed = true;
                mModel.RemoveContentRows({&content, 3}, 1, SCListBoxRowModel::Shift::kKeepRowNumbers);
            }
            return content.Order(iRow1, iRow2, mSortKeys.keys);
        };
        mSortKeys.keys = {kNumberDescending, kTextDescending};
        mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
        EXPECT_TRUE(removed);
        std::vector<int32> shown = RowsUpTo(40);
        shown.erase(shown.begin() + 3);
        EXPECT_TRUE(Consistent(shown));
        EXPECT_EQ(mModel.FindFirst({&content, 3}), -1);
        mModel.SetContent(nullptr, kInvalidColumnID);
    }
}

} // namespace
