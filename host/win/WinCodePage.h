#pragma once

#include "win/WinTypes.h"

// Conversions between UTF-16 and a code page. This host knows one code page, UTF-8 (65001); any other
// is refused with ERROR_INVALID_PARAMETER.

using UINT = unsigned int;

inline constexpr UINT CP_UTF8 = 65001;
// Refuse ill-formed input (ERROR_NO_UNICODE_TRANSLATION) instead of putting U+FFFD in its place.
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// Both conversions follow Windows' rules of sizes: an input length of -1 means the input ends at its
// terminating zero, which is converted too and counted in the result; any other length converts exactly
// that many units and writes no terminator. An output size of 0 answers the size needed and writes
// nothing. A result that does not fit answers 0 with ERROR_INSUFFICIENT_BUFFER. A null input or an input
// length of 0 answers 0 with ERROR_INVALID_PARAMETER; flags other than the ones above answer 0 with
// ERROR_INVALID_FLAGS.
WIN_API int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByteText, int multiByteLength,
                                WCHAR* wideText, int wideSize);
// For UTF-8 the default character and its flag must be null (ERROR_INVALID_PARAMETER otherwise).
WIN_API int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wideText, int wideLength,
                                char* multiByteText, int multiByteSize, const char* defaultChar,
                                BOOL* usedDefaultChar);
