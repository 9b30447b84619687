// The bare numbers that go with '*AMD' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/SCHostHandleGuard.h"

#include "framework/failure/BugAlert.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/widgets/IHandleUtils.h"

namespace {

constexpr FileTag kHandleGuardTag = MakeFileTag("*AMD");

} // namespace

SCHostHandleGuard::SCHostHandleGuard() {
    if (const auto utils = UtilsBoss::Query<IHandleUtils>())
        mHandle = utils->AcquireHandle();
}

SCHostHandleGuard::~SCHostHandleGuard() {
    if (mHandle == 0)
        return;
    try {
        if (const auto utils = UtilsBoss::Query<IHandleUtils>())
            utils->ReleaseHandle(mHandle);
        else
            DebugWarning(kHandleGuardTag, 52);
    } catch (...) {
        // A destructor that runs while a failure travels must not throw another one.
    }
}
