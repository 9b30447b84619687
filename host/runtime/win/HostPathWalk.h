#pragma once

#include "win/WinTypes.h"

#include <filesystem>

// Walks down the host's file system from a folder without links, name by name, following every link it
// meets to where it points, whether that exists or not. The place reached is the host's path without
// links, "." or "..": names that exist are taken as the file system has them, and below a name that does
// not exist the rest is taken as written, as it will be created.
class HostPathWalk {
public:
    // The start must be an absolute path without links.
    explicit HostPathWalk(std::filesystem::path iStart);

    // Goes on by one name. ERROR_CANT_RESOLVE_FILENAME once more links were followed than the host's
    // own file system follows (a loop never ends otherwise), ERROR_ACCESS_DENIED for a link that cannot
    // be read.
    DWORD Enter(const std::filesystem::path& iName);

    const std::filesystem::path& Place() const { return mPlace; }

private:
    std::filesystem::path mPlace;
    int mLinksFollowed = 0;
};
