#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/OpenFileTable.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <cerrno>
#include <cstdio>

namespace {

constexpr DWORD kKnownMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// ERROR_SUCCESS when the target name is free, or names a file that may be replaced.
DWORD CheckTarget(const WinHostPlace& iTarget, const HostFileStatus& iSource, DWORD iFlags) {
    const HostFileStatus target = QueryHostFile(iTarget.hostPath);
    const bool replaces = (iFlags & MOVEFILE_REPLACE_EXISTING) != 0;
    // A link to a missing place is a name that the move would replace.
    if (!target.Exists())
        return HostNameExists(iTarget.namePath) && !replaces ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS;
    // A file moved onto its own name stays where it is.
    if (target.identity == iSource.identity)
        return ERROR_SUCCESS;
    if (!replaces)
        return ERROR_ALREADY_EXISTS;
    if (iSource.isFolder || target.isFolder || target.isReadOnly)
        return ERROR_ACCESS_DENIED;
    if (OpenFileTable::Refuses(target.identity, DELETE, kShareAll))
        return ERROR_SHARING_VIOLATION;
    return ERROR_SUCCESS;
}

} // namespace

BOOL MoveFileW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName) {
    return MoveFileExW(iExistingFileName, iNewFileName, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileExW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName, DWORD iFlags) {
    if ((iFlags & ~kKnownMoveFlags) != 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    WinHostPlace source;
    WinHostPlace target;
    if (const DWORD error = PlacesOfPathArguments(iExistingFileName, iNewFileName, source, target);
        error != ERROR_SUCCESS)
        return FailWith(error);
    if (source.isVolume || target.isVolume)
        return FailWith(ERROR_ACCESS_DENIED);

    const HostFileStatus from = QueryHostFile(source.hostPath);
    if (!from.Exists())
        return FailWith(WindowsErrorFor(from.error, source));
    if (OpenFileTable::Refuses(from.identity, DELETE, kShareAll))
        return FailWith(ERROR_SHARING_VIOLATION);
    if (const DWORD error = CheckTarget(target, from, iFlags); error != ERROR_SUCCESS)
        return FailWith(error);
    // A link moves, or is replaced, itself, as on Windows; a rename never follows the last name.
    if (std::rename(source.namePath.c_str(), target.namePath.c_str()) != 0)
        return FailWith(WindowsErrorFor(errno, target));
    return TRUE;
}
