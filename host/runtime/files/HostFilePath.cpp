/*
 * Maps a file's Windows path to the host path; oHostPath changes only when the mapping succeeds.
 */
#include "runtime/files/HostFilePath.h"

#include "runtime/win/WinFileSystemRoot.h"
#include "win/WinError.h"

namespace host {

bool HostPathOfFile(const IDFile& iFile, std::string& oHostPath) {
    WinHostPlace place;
    if (MapWindowsPath(iFile.GetTString(), place) != ERROR_SUCCESS)
        return false;
    oHostPath = place.hostPath;
    return true;
}

} // namespace host
