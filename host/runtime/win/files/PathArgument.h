#pragma once

#include "runtime/win/WinFileSystemRoot.h"

// ERROR_SUCCESS and the place of a path that a file call was given; a null path is ERROR_INVALID_PARAMETER.
DWORD PlaceOfPathArgument(const WCHAR* iPath, WinHostPlace& oPlace);
