#pragma once

#include "listbox/model/ListBoxColumnID.h"
#include "listbox/model/SCListBoxRowModel.h"
#include "listbox/model/SCListBoxSortKeySource.h"
#include "tests/framework/frame/GuardedHostFixture.h"
#include "tests/listbox/FakeContent.h"
#include "tests/listbox/RowModelChecker.h"

#include <functional>
#include <numeric>
#include <string>
#include <vector>

// The sort keys that the list box's attributes would give, and how often a rebuild asked for them.
class TestSortKeys : public SCListBoxSortKeySource {
public:
    void GetSortKeys(std::vector<SCListBoxSortSpec>& oSortKeys) override {
        ++asked;
        oSortKeys = keys;
    }

    std::vector<SCListBoxSortSpec> keys;
    int asked = 0;
};

// A row model over fake contents, inside a guard with a host that shows bug alerts as their codes.
class RowModelFixture : public GuardedHostFixture {
protected:
    static constexpr FileTag kControllerTag = MakeFileTag("*LCT");
    static constexpr SCListBoxSortSpec kTextAscending{FakeContent::kTextColumn, 1};
    static constexpr SCListBoxSortSpec kTextDescending{FakeContent::kTextColumn, 0};
    static constexpr SCListBoxSortSpec kNumberAscending{FakeContent::kNumberColumn, 1};
    static constexpr SCListBoxSortSpec kNumberDescending{FakeContent::kNumberColumn, 0};

    // What the controller's InsertContentRows does with the rows: their level, the rows appended, a rebuild.
    void InsertContentRows(PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount,
                           uint64 iParentKey = kInvalidColumnID, uint64 iChildKey = kInvalidColumnID) {
        const int32 level = mModel.LevelOfNewRows(iContentP, iParentKey, iFirstRow);
        mModel.AppendContentRows(iContentP, iParentKey, iFirstRow, iCount, level, iChildKey);
        mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
    }

    // The content gets a new last row, which is inserted as the notes panel inserts a note.
    void AppendRow(FakeContent& ioContent, FakeContent::Value iValue) {
        ioContent.values.push_back(std::move(iValue));
        InsertContentRows(&ioContent, ioContent.CountRows() - 1, 1);
    }

    static std::vector<int32> RowsUpTo(int32 iCount) {
        std::vector<int32> rows(static_cast<std::size_t>(iCount));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    // The call fails with exactly this bug alert.
    static void ExpectBugAlert(const std::function<void()>& iCall, const std::string& iBugText) {
        host::AlertRecorder::Clear();
        CatchFailure(iCall);
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{iBugText});
    }

    testing::AssertionResult Consistent(const std::vector<int32>& iShownRootRows) {
        return RowModelIsConsistent(mModel, mSortKeys.keys, iShownRootRows);
    }
    testing::AssertionResult ShowsAllRootRows() {
        PCSCListBoxContent* rootP = mModel.GetRootContent();
        return Consistent(RowsUpTo(rootP ? rootP->CountRows() : 0));
    }

    // The content rows of the list, first to last.
    std::vector<int32> ShownRowNumbers() {
        std::vector<int32> rows;
        for (int32 index = 0; index < mModel.CountRows(); ++index)
            rows.push_back(mModel.GetRow(index).contentRow.row);
        return rows;
    }

    TestSortKeys mSortKeys;
    SCListBoxRowModel mModel{nullptr, mSortKeys};
};
