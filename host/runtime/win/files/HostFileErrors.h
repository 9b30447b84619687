#pragma once

#include "runtime/win/WinFileSystemRoot.h"

// The Windows error of a host file call on the place that failed with the errno value: a missing file is
// ERROR_FILE_NOT_FOUND while its folder exists, else ERROR_PATH_NOT_FOUND, as on Windows.
DWORD WindowsErrorFor(int iErrno, const WinHostPlace& iPlace);

// Leaves the error for GetLastError and answers FALSE.
BOOL FailWith(DWORD iError);
