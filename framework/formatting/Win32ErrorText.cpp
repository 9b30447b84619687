/*
 * Builds an error text from a caller's context and the calling thread's last Windows error.
 */
#include "framework/formatting/Win32ErrorText.h"

#include "win/WinError.h"

namespace kx::formatting {

namespace {

// Four common errors get a name, such as ERROR_INVALID_FLAGS giving "Invalid Flags"; any other
// code is given as its decimal number.
std::string ReasonOf(DWORD iError) {
    switch (iError) {
    case ERROR_OUTOFMEMORY:
        return "Out of Memory";
    case ERROR_INVALID_PARAMETER:
        return "Invalid Parameter";
    case ERROR_INSUFFICIENT_BUFFER:
        return "Insufficient Buffer";
    case ERROR_INVALID_FLAGS:
        return "Invalid Flags";
    default:
        return std::to_string(iError);
    }
}

} // namespace

std::string Win32ErrorText(const std::string& iContext) {
    const DWORD error = GetLastError();
    return iContext + " Error: " + ReasonOf(error);
}

} // namespace kx::formatting
