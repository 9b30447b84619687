/*
 * Translates errno values of host file calls into the Windows errors that the file services
 * report, and leaves a Windows error for a call that fails.
 */
#include "runtime/win/files/HostFileErrors.h"

#include "win/WinError.h"

#include <cerrno>
#include <filesystem>

namespace {

bool ParentFolderExists(const WinHostPlace& iPlace) {
    std::filesystem::path path(iPlace.hostPath);
    // A trailing separator leaves no file name, so "/r/C/A/" becomes "/r/C/A" first and its parent
    // "/r/C" is the folder checked.
    if (!path.has_filename())
        path = path.parent_path();
    std::error_code error;
    return std::filesystem::is_directory(path.parent_path(), error);
}

} // namespace

DWORD WindowsErrorFor(int iErrno, const WinHostPlace& iPlace) {
    switch (iErrno) {
    case ENOENT:
        // A drive or share that is missing is a missing path, never a missing file.
        return !iPlace.isVolume && ParentFolderExists(iPlace) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
    case ENOTEMPTY:
        return ERROR_ALREADY_EXISTS;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENAMETOOLONG:
        return ERROR_INVALID_NAME;
    case EBUSY:
    case ETXTBSY:
        return ERROR_SHARING_VIOLATION;
    default:
        // EACCES, EPERM, EROFS, EISDIR and whatever else refuses the call: never a success code.
        return ERROR_ACCESS_DENIED;
    }
}

BOOL FailWith(DWORD iError) {
    SetLastError(iError);
    return FALSE;
}
