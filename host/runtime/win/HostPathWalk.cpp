#include "runtime/win/HostPathWalk.h"

#include "win/WinError.h"

#include <deque>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What the host's own file system follows on one path before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

// The link's target as written; false when the link cannot be read.
bool ReadLink(const std::filesystem::path& iLink, std::filesystem::path& oTarget) {
    std::vector<char> text(256);
    for (;;) {
        const ssize_t length = ::readlink(iLink.c_str(), text.data(), text.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) < text.size()) {
            oTarget = std::string(text.data(), static_cast<std::size_t>(length));
            return true;
        }
        text.resize(text.size() * 2);
    }
}

} // namespace

HostPathWalk::HostPathWalk(std::filesystem::path iStart) : mPlace(std::move(iStart)) {}

DWORD HostPathWalk::Enter(const std::filesystem::path& iName) {
    std::deque<std::filesystem::path> pending(iName.begin(), iName.end());
    while (!pending.empty()) {
        const std::filesystem::path name = std::move(pending.front());
        pending.pop_front();
        if (name.empty() || name == "." || name == "/")
            continue;
        if (name == "..") {
            // Every name of the place is no link, so its parent is where ".." leads.
            mPlace = mPlace.parent_path();
            continue;
        }
        const std::filesystem::path next = mPlace / name;
        struct stat facts {};
        // A name that is not there (or cannot be looked at) is taken as written: it is what a create
        // makes, and a call that needs more meets the file system's own answer.
        if (::lstat(next.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) {
            mPlace = next;
            continue;
        }
        if (++mLinksFollowed > kMostLinksFollowed)
            return ERROR_CANT_RESOLVE_FILENAME;
        std::filesystem::path target;
        if (!ReadLink(next, target))
            return ERROR_ACCESS_DENIED;
        if (target.is_absolute())
            mPlace = target.root_path();
        pending.insert(pending.begin(), target.begin(), target.end());
    }
    return ERROR_SUCCESS;
}
