#pragma once

#include "runtime/win/WinCallFailures.h"

namespace host::win {

// Counts one call of the service; true when it is to fail now, with its error already in GetLastError.
bool FailsOnPurpose(WinCall iCall);

} // namespace host::win
