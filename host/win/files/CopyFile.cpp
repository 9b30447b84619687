#include "runtime/win/files/HostFileCopy.h"
#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/OpenFileTable.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

namespace {

// ERROR_SUCCESS when the target may be written over (or does not exist yet).
DWORD CheckTarget(const WinHostPlace& iTarget, const HostFileStatus& iSource, BOOL iFailIfExists) {
    if (iTarget.isVolume)
        return ERROR_ACCESS_DENIED;
    const HostFileStatus target = QueryHostFile(iTarget.hostPath);
    if (!target.Exists())
        return ERROR_SUCCESS;
    if (iFailIfExists)
        return ERROR_FILE_EXISTS;
    // The source is open for reading while the target is opened for writing.
    if (target.identity == iSource.identity)
        return ERROR_SHARING_VIOLATION;
    if (target.isFolder || target.isReadOnly)
        return ERROR_ACCESS_DENIED;
    if (OpenFileTable::Refuses(target.identity, GENERIC_WRITE, 0))
        return ERROR_SHARING_VIOLATION;
    return ERROR_SUCCESS;
}

} // namespace

BOOL CopyFileW(const WCHAR* iExistingFileName, const WCHAR* iNewFileName, BOOL iFailIfExists) {
    WinHostPlace source;
    WinHostPlace target;
    if (const DWORD error = PlacesOfPathArguments(iExistingFileName, iNewFileName, source, target);
        error != ERROR_SUCCESS)
        return FailWith(error);

    const HostFileStatus from = QueryHostFile(source.hostPath);
    if (!from.Exists())
        return FailWith(WindowsErrorFor(from.error, source));
    if (from.isFolder)
        return FailWith(ERROR_ACCESS_DENIED);
    if (OpenFileTable::Refuses(from.identity, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE))
        return FailWith(ERROR_SHARING_VIOLATION);
    if (const DWORD error = CheckTarget(target, from, iFailIfExists); error != ERROR_SUCCESS)
        return FailWith(error);

    // The copy takes the source's permissions, so a read-only source gives a read-only copy, as on Windows.
    if (const int error = CopyHostFile(source.hostPath, target.hostPath); error != 0)
        return FailWith(WindowsErrorFor(error, target));
    return TRUE;
}
