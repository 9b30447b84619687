#include "runtime/win/files/HostFileErrors.h"
#include "runtime/win/files/HostFileStatus.h"
#include "runtime/win/files/PathArgument.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <cerrno>
#include <sys/stat.h>

BOOL CreateDirectoryW(const WCHAR* iPathName, SECURITY_ATTRIBUTES* /*iSecurityAttributesP*/) {
    WinHostPlace place;
    if (const DWORD error = PlaceOfPathArgument(iPathName, place); error != ERROR_SUCCESS)
        return FailWith(error);
    if (QueryHostFile(place.hostPath).Exists())
        return FailWith(ERROR_ALREADY_EXISTS);
    // Drives and shares are the host's to make.
    if (place.isVolume)
        return FailWith(ERROR_PATH_NOT_FOUND);
    // A name that is a link, to a missing place too, exists already; mkdir never follows it.
    if (::mkdir(place.namePath.c_str(), 0777) != 0)
        return FailWith(WindowsErrorFor(errno, place));
    return TRUE;
}
