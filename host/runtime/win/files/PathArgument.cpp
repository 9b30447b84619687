#include "runtime/win/files/PathArgument.h"

#include "win/WinError.h"

DWORD PlaceOfPathArgument(const WCHAR* iPath, WinHostPlace& oPlace) {
    if (iPath == nullptr)
        return ERROR_INVALID_PARAMETER;
    return MapWindowsPath(iPath, oPlace);
}
