/*
 * Keeps every open handle in one process-wide list. A handle is the address of its heap entry,
 * which stays put as the list grows, and Close finds the entry by that address.
 */
#include "runtime/win/files/OpenFileTable.h"

#include <algorithm>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

struct OpenFile {
    int descriptor;
    HostFileIdentity file;
    DWORD access;
    DWORD shareMode;
};

std::vector<std::unique_ptr<OpenFile>>& OpenFiles() {
    static std::vector<std::unique_ptr<OpenFile>> files;
    return files;
}

// The share-mode bits that another handle must allow for the access.
DWORD SharingNeededFor(DWORD iAccess) {
    DWORD sharing = 0;
    if (iAccess & GENERIC_READ)
        sharing |= FILE_SHARE_READ;
    if (iAccess & GENERIC_WRITE)
        sharing |= FILE_SHARE_WRITE;
    if (iAccess & DELETE)
        sharing |= FILE_SHARE_DELETE;
    return sharing;
}

} // namespace

namespace OpenFileTable {

HANDLE Add(int iDescriptor, HostFileIdentity iFile, DWORD iAccess, DWORD iShareMode) {
    OpenFiles().push_back(std::make_unique<OpenFile>(OpenFile{iDescriptor, iFile, iAccess, iShareMode}));
    return OpenFiles().back().get();
}

bool Close(HANDLE iHandle) {
    auto& files = OpenFiles();
    const auto found =
        std::ranges::find(files, iHandle, [](const auto& file) -> HANDLE { return file.get(); });
    if (found == files.end())
        return false;
    ::close((*found)->descriptor);
    files.erase(found);
    return true;
}

bool Refuses(HostFileIdentity iFile, DWORD iAccess, DWORD iShareMode) {
    return std::ranges::any_of(OpenFiles(), [&](const auto& open) {
        // A conflict in either direction refuses. With an open handle holding GENERIC_READ and
        // sharing only FILE_SHARE_READ, a new GENERIC_WRITE needs FILE_SHARE_WRITE, which is
        // missing. Only the read, write and delete access bits count.
        return open->file == iFile && ((SharingNeededFor(iAccess) & ~open->shareMode) != 0 ||
                                       (SharingNeededFor(open->access) & ~iShareMode) != 0);
    });
}

} // namespace OpenFileTable
