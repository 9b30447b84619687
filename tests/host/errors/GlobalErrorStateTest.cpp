/*
 * Checks the process-wide error state behind PMSetGlobalErrorCode: a code, an optional message and
 * an optional info object, of which the state holds one reference. Each set replaces all three, so
 * a set without a message or an info drops the old ones, and code 0 clears everything.
 * CountedUnknown reports its reference count, which shows when the state takes and releases the
 * info.
 */
#include "runtime/errors/GlobalErrorState.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/support/CountedUnknown.h"

#include <gtest/gtest.h>

namespace {

class GlobalErrorStateTest : public testing::Test {
protected:
    // The state lets go of the infos before they go.
    ~GlobalErrorStateTest() override { host::ClearGlobalErrorState(); }

    CountedUnknown mInfo;
    CountedUnknown mOtherInfo;
};

TEST_F(GlobalErrorStateTest, KeepsCodeMessageAndInfoUntilCleared) {
    const PMString message("it broke");
    ErrorUtils::PMSetGlobalErrorCode(42, &message, &mInfo);

    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 42);
    ASSERT_NE(host::GlobalErrorMessage(), nullptr);
    EXPECT_EQ(host::GlobalErrorMessage()->GetUTF8String(), "it broke");
    // The state took one reference to the info.
    EXPECT_EQ(mInfo.RefCount(), 1);

    ErrorUtils::PMSetGlobalErrorCode(0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0);
    EXPECT_EQ(host::GlobalErrorMessage(), nullptr);
    // Setting code 0 released that reference, and no info is left to query.
    EXPECT_EQ(mInfo.RefCount(), 0);
    EXPECT_EQ(ErrorUtils::PMQueryGlobalErrorInfo(), nullptr);
}

TEST_F(GlobalErrorStateTest, AnErrorWithoutMessageHasNone) {
    const PMString message("old");
    ErrorUtils::PMSetGlobalErrorCode(1, &message);
    // The second set has no message, so "old" is not kept.
    ErrorUtils::PMSetGlobalErrorCode(2);
    EXPECT_EQ(host::GlobalErrorMessage(), nullptr);
}

TEST_F(GlobalErrorStateTest, ReplacingTheErrorReleasesTheOldInfo) {
    ErrorUtils::PMSetGlobalErrorCode(1, nullptr, &mInfo);
    ErrorUtils::PMSetGlobalErrorCode(2, nullptr, &mOtherInfo);
    // Replacing released mInfo and took one reference to mOtherInfo.
    EXPECT_EQ(mInfo.RefCount(), 0);
    EXPECT_EQ(mOtherInfo.RefCount(), 1);

    // The same info again keeps exactly one reference.
    ErrorUtils::PMSetGlobalErrorCode(3, nullptr, &mOtherInfo);
    EXPECT_EQ(mOtherInfo.RefCount(), 1);
}

TEST_F(GlobalErrorStateTest, QueryingTheInfoAddsAReferenceForTheCaller) {
    ErrorUtils::PMSetGlobalErrorCode(7, nullptr, &mInfo);
    IPMUnknown* queried = ErrorUtils::PMQueryGlobalErrorInfo();
    EXPECT_EQ(queried, &mInfo);
    // One reference belongs to the state and one to the caller, which must release it.
    EXPECT_EQ(mInfo.RefCount(), 2);
    queried->Release();
}

TEST_F(GlobalErrorStateTest, ClearingTheStateReleasesTheInfo) {
    ErrorUtils::PMSetGlobalErrorCode(7, nullptr, &mInfo);
    host::ClearGlobalErrorState();
    EXPECT_EQ(mInfo.RefCount(), 0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0);
}

TEST_F(GlobalErrorStateTest, CodeZeroHoldsNoInfo) {
    ErrorUtils::PMSetGlobalErrorCode(0, nullptr, &mInfo);
    // Even with an info given, code 0 stores none, so no reference is taken.
    EXPECT_EQ(mInfo.RefCount(), 0);
}

} // namespace
