#pragma once

#include <cstdint>

// The Windows types the module's platform calls use. WCHAR is UTF-16, as on Windows, not Linux's 32-bit
// wchar_t.
using WCHAR = char16_t;
using DWORD = std::uint32_t;
using BOOL = int;
using LPVOID = void*;
// A module is named by its base address, as on Windows; null names the program itself.
using HMODULE = void*;
using HINSTANCE = HMODULE;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define WIN_API __attribute__((visibility("default")))

inline constexpr DWORD MAX_PATH = 260;

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
