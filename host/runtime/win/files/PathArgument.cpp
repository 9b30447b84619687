/*
 * Turns the path arguments of file calls into host places and refuses a null path before any
 * mapping. The two-path form stops at the first path that fails, so the new place is left
 * untouched when the existing path is refused.
 */
#include "runtime/win/files/PathArgument.h"

#include "win/WinError.h"

DWORD PlaceOfPathArgument(const WCHAR* iPath, WinHostPlace& oPlace) {
    if (iPath == nullptr)
        return ERROR_INVALID_PARAMETER;
    return MapWindowsPath(iPath, oPlace);
}

DWORD PlacesOfPathArguments(const WCHAR* iExistingPath, const WCHAR* iNewPath, WinHostPlace& oExisting,
                            WinHostPlace& oNew) {
    if (const DWORD error = PlaceOfPathArgument(iExistingPath, oExisting); error != ERROR_SUCCESS)
        return error;
    return PlaceOfPathArgument(iNewPath, oNew);
}
