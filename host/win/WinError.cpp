/*
 * Keeps a last error for each thread, so threads never overwrite each other's.
 */
#include "win/WinError.h"

namespace {

thread_local DWORD tLastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError() {
    return tLastError;
}

void SetLastError(DWORD error) {
    tLastError = error;
}
