/*
 * Reports a file's Windows attributes from its host status, with INVALID_FILE_ATTRIBUTES and the
 * last error set on failure.
 */
#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

DWORD GetFileAttributesW(const WCHAR* iFileName) {
    WinHostPlace place;
    if (const DWORD error = PlaceOfPathArgument(iFileName, place); error != ERROR_SUCCESS) {
        SetLastError(error);
        return INVALID_FILE_ATTRIBUTES;
    }
    const HostFileStatus status = QueryHostFile(place.hostPath);
    if (!status.Exists()) {
        SetLastError(WindowsErrorFor(status.error, place));
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = status.isReadOnly ? FILE_ATTRIBUTE_READONLY : 0;
    if (status.isFolder)
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // FILE_ATTRIBUTE_NORMAL stands alone, only when no other bit is set; a read-only folder gets
    // both READONLY and DIRECTORY.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}
