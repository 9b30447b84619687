/*
 * Deletes a file for DeleteFileW after refusing folders, read-only files and files whose open
 * handles stand against deletion.
 */
#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/OpenFileTable.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <cerrno>
#include <unistd.h>

BOOL DeleteFileW(const WCHAR* iFileName) {
    WinHostPlace place;
    if (const DWORD error = PlaceOfPathArgument(iFileName, place); error != ERROR_SUCCESS)
        return FailWith(error);
    // The status follows links through hostPath, while the unlink below works on namePath.
    const HostFileStatus status = QueryHostFile(place.hostPath);
    if (!status.Exists())
        return FailWith(WindowsErrorFor(status.error, place));
    if (status.isFolder || status.isReadOnly)
        return FailWith(ERROR_ACCESS_DENIED);
    // The request asks for DELETE while sharing read, write and delete, so the open-file table
    // weighs it against the handles already open.
    if (OpenFileTable::Refuses(status.identity, DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE))
        return FailWith(ERROR_SHARING_VIOLATION);
    // A link goes itself, not what it names, as on Windows.
    if (::unlink(place.namePath.c_str()) != 0)
        return FailWith(WindowsErrorFor(errno, place));
    return TRUE;
}
