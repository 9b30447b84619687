/*
 * Opens host files for CreateFileW and closes them for CloseHandle, recording each open in the
 * shared open-file table. A request passes four stages in order. First the flags are checked and
 * the Windows path is mapped to a host place. Then the file's state and the handles already open
 * are checked, and only then is the host file opened. The table entry, keyed by device and inode,
 * is what later opens consult for sharing conflicts, and CloseHandle removes it.
 */
#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/OpenFileTable.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr DWORD kKnownShareModes = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE FailOpen(DWORD iError) {
    SetLastError(iError);
    return INVALID_HANDLE_VALUE;
}

bool IsKnownRequest(DWORD iDesiredAccess, DWORD iShareMode, DWORD iCreationDisposition) {
    // Only dispositions from CREATE_NEW to TRUNCATE_EXISTING and the three known share bits are
    // accepted; truncating also requires write access.
    if (iCreationDisposition < CREATE_NEW || iCreationDisposition > TRUNCATE_EXISTING)
        return false;
    if ((iShareMode & ~kKnownShareModes) != 0)
        return false;
    return iCreationDisposition != TRUNCATE_EXISTING || (iDesiredAccess & GENERIC_WRITE) != 0;
}

bool Truncates(DWORD iCreationDisposition) {
    return iCreationDisposition == CREATE_ALWAYS || iCreationDisposition == TRUNCATE_EXISTING;
}

// ERROR_SUCCESS when the file may be opened as asked: it exists or may be made, it is no folder, and
// neither its read-only attribute nor an open handle stands against the access.
DWORD CheckOpen(const WinHostPlace& iPlace, const HostFileStatus& iFile, DWORD iDesiredAccess,
                DWORD iShareMode, DWORD iCreationDisposition) {
    if (iPlace.isVolume)
        return ERROR_ACCESS_DENIED;
    if (!iFile.Exists()) {
        // A missing file is fine for the creating dispositions only when the lookup failed with
        // ENOENT; any other error, such as a denied permission, is reported as found.
        const bool mustExist =
            iCreationDisposition == OPEN_EXISTING || iCreationDisposition == TRUNCATE_EXISTING;
        return mustExist || iFile.error != ENOENT ? WindowsErrorFor(iFile.error, iPlace) : ERROR_SUCCESS;
    }
    if (iCreationDisposition == CREATE_NEW)
        return ERROR_FILE_EXISTS;
    if (iFile.isFolder)
        return ERROR_ACCESS_DENIED;
    // Truncation counts as writing, so CREATE_ALWAYS on a read-only file is denied even without
    // GENERIC_WRITE.
    if (iFile.isReadOnly && ((iDesiredAccess & GENERIC_WRITE) != 0 || Truncates(iCreationDisposition)))
        return ERROR_ACCESS_DENIED;
    if (OpenFileTable::Refuses(iFile.identity, iDesiredAccess, iShareMode))
        return ERROR_SHARING_VIOLATION;
    return ERROR_SUCCESS;
}

int HostOpenFlags(DWORD iDesiredAccess, DWORD iCreationDisposition) {
    const bool reads = (iDesiredAccess & GENERIC_READ) != 0;
    const bool writes = (iDesiredAccess & GENERIC_WRITE) != 0;
    // The mapping followed every link to the place, so a link found there now was put there since.
    int flags = O_CLOEXEC | O_NOFOLLOW | (writes ? (reads ? O_RDWR : O_WRONLY) : O_RDONLY);
    switch (iCreationDisposition) {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    case TRUNCATE_EXISTING:
        return flags | O_TRUNC;
    default:
        return flags;
    }
}

} // namespace

HANDLE CreateFileW(const WCHAR* iFileName, DWORD iDesiredAccess, DWORD iShareMode,
                   SECURITY_ATTRIBUTES* /*iSecurityAttributesP*/, DWORD iCreationDisposition,
                   DWORD /*iFlagsAndAttributes*/, HANDLE /*iTemplateFile*/) {
    if (!IsKnownRequest(iDesiredAccess, iShareMode, iCreationDisposition))
        return FailOpen(ERROR_INVALID_PARAMETER);
    WinHostPlace place;
    if (const DWORD error = PlaceOfPathArgument(iFileName, place); error != ERROR_SUCCESS)
        return FailOpen(error);
    const HostFileStatus file = QueryHostFile(place.hostPath);
    if (const DWORD error = CheckOpen(place, file, iDesiredAccess, iShareMode, iCreationDisposition);
        error != ERROR_SUCCESS)
        return FailOpen(error);

    const int descriptor =
        ::open(place.hostPath.c_str(), HostOpenFlags(iDesiredAccess, iCreationDisposition), 0666);
    if (descriptor < 0)
        return FailOpen(errno == EEXIST ? ERROR_FILE_EXISTS : WindowsErrorFor(errno, place));
    struct stat facts {};
    ::fstat(descriptor, &facts);
    // Device and inode identify the file for later sharing checks, whichever name opened it.
    const HANDLE handle =
        OpenFileTable::Add(descriptor, {facts.st_dev, facts.st_ino}, iDesiredAccess, iShareMode);

    // Windows tells an open that found the file from one that made it.
    const bool mayCreate = iCreationDisposition == CREATE_ALWAYS || iCreationDisposition == OPEN_ALWAYS;
    // file is the status from before the open, so ERROR_ALREADY_EXISTS means the file was found
    // rather than made; the last error is set on success too.
    SetLastError(mayCreate && file.Exists() ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL CloseHandle(HANDLE iObject) {
    if (!OpenFileTable::Close(iObject))
        return FailWith(ERROR_INVALID_HANDLE);
    return TRUE;
}
