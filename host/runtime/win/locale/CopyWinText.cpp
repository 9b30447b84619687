/*
 * Copies a UTF-16 text into a caller's buffer by Windows' size rules. Arguments are checked first,
 * so a size query with a null buffer and size 0 still succeeds. The returned count and the
 * required size both include the terminating zero. For example, "abc" needs 4.
 */
#include "runtime/win/locale/CopyWinText.h"

#include "win/WinError.h"

#include <algorithm>

namespace host::win {

int CopyWinText(std::u16string_view iText, WCHAR* oOutput, int iSize) {
    const auto needed = static_cast<int>(iText.size() + 1);
    if (iSize < 0 || (iSize > 0 && oOutput == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (iSize == 0) {
        return needed;
    }
    if (iSize < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(iText.begin(), iText.end(), oOutput);
    oOutput[iText.size()] = u'\0';
    return needed;
}

} // namespace host::win
