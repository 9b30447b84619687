#pragma once

#include "win/WinTypes.h"

#include <string_view>

namespace host::win {

// Hands a text out by Windows' rules: the characters written with the terminating zero; for size 0 the
// size needed; 0 with ERROR_INSUFFICIENT_BUFFER when it does not fit, or ERROR_INVALID_PARAMETER for a
// negative size or a null output of non-zero size.
int CopyWinText(std::u16string_view iText, WCHAR* oOutput, int iSize);

} // namespace host::win
