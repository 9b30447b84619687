#pragma once

#include "runtime/win/WinFileSystemRoot.h"

// ERROR_SUCCESS and the place of a path that a file call was given; a null path is ERROR_INVALID_PARAMETER.
DWORD PlaceOfPathArgument(const WCHAR* iPath, WinHostPlace& oPlace);

// ERROR_SUCCESS and the places of the existing file and the new name that a copy or move was given; else
// the error of the first that has none.
DWORD PlacesOfPathArguments(const WCHAR* iExistingPath, const WCHAR* iNewPath, WinHostPlace& oExisting,
                            WinHostPlace& oNew);
