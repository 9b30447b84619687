/*
 * Checks that ListBoxUpdateScope holds back the re-sort of rows sorted by number until the
 * outermost scope ends, even when the block throws. It also checks how the scope treats a null
 * controller and errors that are pending before it or raised late. Afterwards, a fresh BeginUpdate
 * returning 1 followed by EndUpdate shows that no update was left open.
 */
#include "listbox/views/ListBoxUpdateScope.h"
#include "tests/listbox/ListBoxFixture.h"

#include <stdexcept>
#include <vector>

namespace {

class UpdateScopeTest : public ListBoxFixture {
protected:
    void SetUp() override {
        ListBoxFixture::SetUp();
        mAttributes->SetSortColumn(kNumberColumn, 2);
        Show({{"", 1}, {"", 2}, {"", 3}});
    }

    // Writes the number straight into the content and invalidates only that cell, which is what
    // triggers any re-sort.
    void ChangeNumber(int32 iRow, int64 iNumber) {
        mContent.values[static_cast<std::size_t>(iRow)].number = iNumber;
        mController->InvalidateContentCell({&mContent, iRow}, kNumberColumn);
    }
};

TEST_F(UpdateScopeTest, NestedScopesResortOnceWhenTheOutermostEnds) {
    {
        ListBoxUpdateScope outer(mController.get(), 1);
        {
            ListBoxUpdateScope inner(mController.get(), 0);
            ChangeNumber(0, 9);
        }
        // Only the inner scope has ended, so row 0, which now holds 9, has not moved.
        EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{0, 1, 2}));
        ChangeNumber(1, 8);
    }
    // The numbers are now 9, 8, 3, which gives the ascending order row 2, row 1, row 0.
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{2, 1, 0}));
    EXPECT_TRUE(ShowsAllRows());
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    mController->EndUpdate();
}

TEST_F(UpdateScopeTest, WithoutControllerAScopeDoesNothing) {
    ErrorUtils::PMSetGlobalErrorCode(5);
    ListBoxUpdateScope scope(nullptr, 1);
    // The scope neither throws on the pending code nor clears it.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 5);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

// The scope that cannot open leaves no update open behind it: later changes still re-sort.
TEST_F(UpdateScopeTest, AnErrorPendingBeforeTheScopeThrowsBeforeAnUpdateOpens) {
    ErrorUtils::PMSetGlobalErrorCode(5);
    const SCFailInfo failure = CatchFailure([&] { ListBoxUpdateScope scope(mController.get(), 1); });
    EXPECT_EQ(failure.GetCode(), 5);
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    mController->EndUpdate();
    ChangeNumber(0, 9);
    // With no update open, the change re-sorts at once: numbers 9, 2, 3 give rows 1, 2, 0.
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 2, 0}));
}

// A failure of the closing re-sort is no success: it stays pending for the caller's next check.
TEST_F(UpdateScopeTest, AFailureAtTheEndOfTheScopeStaysPendingForTheCaller) {
    {
        ListBoxUpdateScope scope(mController.get(), 1);
        ChangeNumber(0, 9);
        // The hook is installed after the change, so it runs only in the re-sort that closes the
        // scope.
        mContent.onCompare = [](int32, int32, const std::vector<SCListBoxSortSpec>&) {
            ErrorUtils::PMSetGlobalErrorCode(7);
        };
    }
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 7);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    mContent.onCompare = nullptr;
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    mController->EndUpdate();
}

TEST_F(UpdateScopeTest, AScopeEndsItsUpdateEvenWhenTheBlockThrows) {
    EXPECT_THROW(
        {
            ListBoxUpdateScope scope(mController.get(), 1);
            ChangeNumber(0, 9);
            throw std::runtime_error("client failure");
        },
        std::runtime_error);
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 2, 0}));
    EXPECT_EQ(mController->BeginUpdate(1), 1);
    mController->EndUpdate();
}

} // namespace
