#pragma once

#include "win/WinTypes.h"

#include <string>
#include <string_view>

// The host's side of the Windows file services: every Windows path lives inside one folder of the host's
// file system, which the host (or a test) chooses. Inside it a drive is a folder named by its upper-case
// letter ("C:\A" is <root>/C/A) and a network share a folder under UNC ("\\server\share\A" is
// <root>/UNC/server/share/A). Drives and shares are folders that the host makes; the file services never
// create them. Names are compared as the host's file system compares them.
//
// No path leaves the root: ".." above a drive or share, a link that leads outside (whether what it names
// exists or not, and through any chain of links), and a path rooted without a drive ("\A", "/A", which on
// this host would be the host's own path) are refused. Links inside the root work as on Windows: a call
// that opens or creates a file follows them, one that deletes or renames acts on the link itself.

// Sets the root to an existing folder of the host; an empty text removes it, and every file call then
// fails with ERROR_PATH_NOT_FOUND. Throws std::invalid_argument for a folder that does not exist.
WIN_API void SetFileSystemRoot(const std::string& iHostFolder);
// The root as the host's absolute path, or empty.
WIN_API std::string GetFileSystemRoot();

// Where a Windows path lives on the host. When the path was mapped, no folder on either path and not the
// last name of hostPath was a link, so a call that creates or writes opens hostPath without following a
// link: one put there since is refused, never followed out of the root.
struct WinHostPlace {
    // Every link on the way followed, the last name's too: where the file's content is or will be.
    std::string hostPath;
    // The folders' links followed, the last name as it stands (it may itself be a link): what a delete,
    // a rename or a new folder acts on.
    std::string namePath;
    // A drive ("C:\") or a share ("\\server\share") itself.
    bool isVolume = false;
};

// ERROR_SUCCESS and the place, or the Windows error of the path: ERROR_PATH_NOT_FOUND for an empty path
// or without a root, ERROR_INVALID_NAME for a character that Windows does not allow in a name (or an
// incomplete share name), ERROR_INVALID_PARAMETER for a path rooted without a drive, ERROR_ACCESS_DENIED
// for a path that would leave the root, ERROR_CANT_RESOLVE_FILENAME for more links on the way than the
// host follows (a loop).
WIN_API DWORD MapWindowsPath(std::u16string_view iWindowsPath, WinHostPlace& oPlace);
