#pragma once

#include "win/WinTypes.h"

#include <cstdint>

// The Windows file services the module calls. Paths are Windows paths ("C:\A\b.txt", "\\server\share\x",
// or relative to the current folder, which is C:\); the host keeps them all inside one folder of its own
// (runtime/win/WinFileSystemRoot.h). Failures answer as Windows does and leave the reason in GetLastError.

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// Accepted for the calls' sake; the host keeps no security descriptors.
struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};

inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
// A file with no other attribute.
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

inline constexpr DWORD DELETE = 0x00010000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD GENERIC_READ = 0x80000000;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

// INVALID_FILE_ATTRIBUTES when the file or folder cannot be found or reached.
WIN_API DWORD GetFileAttributesW(const WCHAR* iFileName);

// Copies a file with its attributes and modification time. An existing target is replaced unless
// iFailIfExists is set (ERROR_FILE_EXISTS); a read-only target or a folder is never replaced.
WIN_API BOOL CopyFileW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName, BOOL iFailIfExists);

// Moves or renames a file or folder; an existing target is an error (ERROR_ALREADY_EXISTS).
WIN_API BOOL MoveFileW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName);
// MOVEFILE_REPLACE_EXISTING replaces a target file (never a folder or a read-only file). Every folder of
// the host lies on one volume, so copying is never needed, and a move is complete when the call returns:
// MOVEFILE_COPY_ALLOWED and MOVEFILE_WRITE_THROUGH are accepted and change nothing. Other flags are
// refused with ERROR_INVALID_PARAMETER.
WIN_API BOOL MoveFileExW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName, DWORD iFlags);

// Deletes a file; folders and read-only files are refused with ERROR_ACCESS_DENIED.
WIN_API BOOL DeleteFileW(const WCHAR* iFileName);

// Creates one folder; its parent must exist. A drive or a network share is never created.
WIN_API BOOL CreateDirectoryW(const WCHAR* iPathName, SECURITY_ATTRIBUTES* iSecurityAttributesP);

// Opens or creates a file (never a folder) with GENERIC_READ and/or GENERIC_WRITE access. While the handle
// is open, other opens, copies, moves and deletes of the file that its share mode does not allow fail with
// ERROR_SHARING_VIOLATION. Attributes and the template are not used: files are created normal.
WIN_API HANDLE CreateFileW(const WCHAR* iFileName, DWORD iDesiredAccess, DWORD iShareMode,
                           SECURITY_ATTRIBUTES* iSecurityAttributesP, DWORD iCreationDisposition,
                           DWORD iFlagsAndAttributes, HANDLE iTemplateFile);

// Closes a handle of CreateFileW; any other value fails with ERROR_INVALID_HANDLE.
WIN_API BOOL CloseHandle(HANDLE iObject);
