/*
 * Plans failures of the listed Windows calls for tests: FailWinCall and ClearWinCallFailures fill
 * and empty one process-wide map, and each service asks FailsOnPurpose first, which counts the
 * call's plan down.
 */
#include "runtime/win/WinCallFailures.h"

#include "runtime/win/locale/InjectedFailure.h"
#include "win/WinError.h"

#include <map>

namespace {

struct PlannedFailure {
    DWORD error;
    DWORD skipCount;
    DWORD failCount;
};

std::map<WinCall, PlannedFailure>& PlannedFailures() {
    static std::map<WinCall, PlannedFailure> failures;
    return failures;
}

} // namespace

void FailWinCall(WinCall call, DWORD error, DWORD skipCount, DWORD failCount) {
    // A count of zero drops any plan for the call, so the call works again.
    if (failCount == 0) {
        PlannedFailures().erase(call);
    } else {
        PlannedFailures()[call] = {error, skipCount, failCount};
    }
}

void ClearWinCallFailures() {
    PlannedFailures().clear();
}

namespace host::win {

bool FailsOnPurpose(WinCall iCall) {
    auto& failures = PlannedFailures();
    const auto found = failures.find(iCall);
    if (found == failures.end()) {
        return false;
    }
    PlannedFailure& failure = found->second;
    if (failure.skipCount > 0) {
        --failure.skipCount;
        return false;
    }
    SetLastError(failure.error);
    // kEveryCallFromThen is never counted down. With skipCount 2 and failCount 1, calls one and
    // two work, call three fails and drops the plan, and call four works.
    if (failure.failCount != kEveryCallFromThen && --failure.failCount == 0) {
        failures.erase(found);
    }
    return true;
}

} // namespace host::win
