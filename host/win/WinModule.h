#pragma once

#include "win/WinTypes.h"

// Copies the module's full path into the buffer and answers its length without the terminating null.
// When the buffer is too small the path is cut to size - 1 characters, size is answered and the last error
// is ERROR_INSUFFICIENT_BUFFER; a module that is not loaded answers 0 with ERROR_MOD_NOT_FOUND.
WIN_API DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size);

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, finds the module that contains the address given in place
// of the name. Only that form is offered here, and the module's reference count is never changed.
WIN_API BOOL GetModuleHandleExW(DWORD flags, const WCHAR* moduleNameOrAddress, HMODULE* module);
