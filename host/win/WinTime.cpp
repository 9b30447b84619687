/*
 * Converts between file times and calendar fields with the shared civil-time helpers, and reads
 * the current clock. The two conversions consult the injected-failure switch before looking at any
 * argument.
 */
#include "win/WinTime.h"

#include "runtime/win/locale/CivilTime.h"
#include "runtime/win/locale/InjectedFailure.h"
#include "win/WinError.h"

using namespace host::win;

void GetSystemTime(SYSTEMTIME* systemTime) {
    // A null pointer is ignored; this call has no failure result.
    if (systemTime != nullptr) {
        SystemTimeOfTicks(CurrentTicks(), *systemTime);
    }
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
    if (FailsOnPurpose(WinCall::kFileTimeToSystemTime)) {
        return FALSE;
    }
    if (fileTime == nullptr || systemTime == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // High word 1 and low word 0 give 2^32 ticks.
    const std::uint64_t ticks = (std::uint64_t{fileTime->dwHighDateTime} << 32) | fileTime->dwLowDateTime;
    if (!SystemTimeOfTicks(ticks, *systemTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
    if (FailsOnPurpose(WinCall::kSystemTimeToFileTime)) {
        return FALSE;
    }
    std::uint64_t ticks = 0;
    if (systemTime == nullptr || fileTime == nullptr || !TicksOfSystemTime(*systemTime, ticks)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The low 32 bits go to dwLowDateTime and the rest to dwHighDateTime, undoing the join in
    // FileTimeToSystemTime.
    fileTime->dwLowDateTime = static_cast<DWORD>(ticks);
    fileTime->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return TRUE;
}
