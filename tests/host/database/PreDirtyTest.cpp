/*
 * Checks that PreDirty counts each call against the object it is given, not against the boss. It
 * also checks that the host's fault switch can make PreDirty fail, leaving an error code pending.
 */
#include "sdk/database/PreDirty.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/errors/HostCallFaults.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/support/CountedUnknown.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

using PreDirtyTest = HostOnlyFixture;

// Two calls on first and one on second are counted apart, and the boss, passed every time, counts
// nothing.
TEST_F(PreDirtyTest, IsRecordedPerObject) {
    CountedUnknown boss, first, second;
    PreDirty(&boss, &first, ImplementationID{0}, kTrue);
    PreDirty(&boss, &first, ImplementationID{0}, kTrue);
    PreDirty(&boss, &second, ImplementationID{0}, kTrue);
    EXPECT_EQ(TheHost().PreDirties().Count(&first), 2);
    EXPECT_EQ(TheHost().PreDirties().Count(&second), 1);
    EXPECT_EQ(TheHost().PreDirties().Count(&boss), 0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(PreDirtyTest, MadeToFailRecordsNothingAndLeavesItsErrorPending) {
    CountedUnknown boss, object;
    // As this test and the next show, the second argument is the call from which failing starts.
    // With 1, the first call fails; with 3, two calls go through and the third fails, each time
    // with error 42.
    host::HostCallFaults::FailFrom(host::HostCallFault::kFailingChange, 1, 42);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 42);
    EXPECT_EQ(TheHost().PreDirties().Count(&object), 0);

    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    host::HostCallFaults::Off();
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    EXPECT_EQ(TheHost().PreDirties().Count(&object), 1);
}

TEST_F(PreDirtyTest, MadeToFailAfterSomeCallsLetsThoseThrough) {
    CountedUnknown boss, object;
    host::HostCallFaults::FailFrom(host::HostCallFault::kFailingChange, 3, 42);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 42);
    EXPECT_EQ(TheHost().PreDirties().Count(&object), 2);
}

} // namespace
