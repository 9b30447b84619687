/*
 * Builds a temporary folder holding a layout that becomes the process's file-system root, with an
 * outside folder beside it, and judges file calls against them. The constructor makes the folder
 * and the outside content, lays out the root, records a snapshot of everything beside the root,
 * and only then sets the file-system root; the destructor clears the root before it removes the
 * folder. Reset rebuilds the root between inputs. CheckOutsideUntouched compares a fresh snapshot
 * with the first one. LeadsInsideRoot follows a host path link by link to see whether it stays
 * under the root.
 */
#include "fuzz/support/FileSystemSandbox.h"

#include "fuzz/support/FuzzCheck.h"
#include "runtime/win/WinFileSystemRoot.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// More links than this on one path is a loop, as for the system's own resolution.
constexpr int kMostLinksFollowed = 40;

void WriteFile(const fs::path& iFile, const std::string& iContent) {
    // A file that cannot be opened gets nothing written, and no error is reported.
    std::ofstream(iFile, std::ios::binary) << iContent;
}

std::string ReadFile(const fs::path& iFile) {
    std::ifstream file(iFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Lexically below or equal to the folder.
bool IsWithin(const fs::path& iPlace, const fs::path& iFolder) {
    // The comparison goes component by component, so folder /t/root contains /t/root/C but not
    // /t/rootx, whose last component differs.
    const auto [folderEnd, placeEnd] =
        std::mismatch(iFolder.begin(), iFolder.end(), iPlace.begin(), iPlace.end());
    return folderEnd == iFolder.end();
}

// The absolute place a path leads to with every link followed, or empty for a loop.
fs::path Resolve(const fs::path& iPath, int& ioLinksFollowed) {
    // The place is rebuilt one component at a time from the path's root, so each link is met in
    // the folder where it sits.
    fs::path place = iPath.root_path();
    for (const fs::path& component : iPath.relative_path()) {
        if (component == "." || component.empty())
            continue;
        // A ".." drops the last component of the place as resolved so far, so ".." after a link
        // climbs from where that link led.
        if (component == "..") {
            place = place.parent_path();
            continue;
        }
        const fs::path next = place / component;
        std::error_code error;
        // A component that does not exist, or whose status cannot be read, counts as no link and
        // is taken literally, so resolution goes on past dangling parts.
        if (!fs::is_symlink(fs::symlink_status(next, error))) {
            place = next;
            continue;
        }
        // The count is shared across the recursion, so the self-naming loop link reaches 41
        // follows and yields empty instead of recursing without end.
        if (++ioLinksFollowed > kMostLinksFollowed)
            return {};
        const fs::path target = fs::read_symlink(next, error);
        // A relative target is joined to the folder holding the link, and the joined path is then
        // resolved in full, with any links inside it.
        place = Resolve(target.is_absolute() ? target : place / target, ioLinksFollowed);
        if (place.empty())
            return {};
    }
    return place;
}

} // namespace

FileSystemSandbox::FileSystemSandbox() {
    // mkdtemp overwrites the trailing X characters in place, so afterwards the pattern names the
    // folder it made.
    std::string pattern = (fs::temp_directory_path() / "quillary-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    // The canonical form has no links in it, so lexical comparisons with resolved paths line up.
    mFolder = fs::canonical(pattern);
    mRoot = mFolder / "root";
    mOutside = mFolder / "outside";
    fs::create_directories(mOutside / "folder");
    WriteFile(mOutside / "secret.txt", "secret");
    Reset();
    // The snapshot is taken after Reset, so the names it records include root.
    mOutsideAsMade = TakeOutsideSnapshot();
    SetFileSystemRoot(mRoot.string());
}

FileSystemSandbox::~FileSystemSandbox() {
    // The root is cleared before the folder is removed, and removal errors are ignored rather than
    // thrown.
    SetFileSystemRoot("");
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
}

void FileSystemSandbox::Reset() const {
    // remove_all does not follow links, so removing link_out and file_out leaves the outside
    // folder as it is.
    fs::remove_all(mRoot);
    const fs::path drive = mRoot / "C";
    fs::create_directories(drive / "A" / "sub");
    fs::create_directories(mRoot / "D");
    fs::create_directories(mRoot / "UNC" / "server" / "share");
    WriteFile(drive / "A" / "b.txt", "b");
    WriteFile(drive / "ro.txt", "read-only");
    fs::permissions(drive / "ro.txt", fs::perms::owner_write, fs::perm_options::remove);
    WriteFile(mRoot / "UNC" / "server" / "share" / "s.txt", "s");
    // Relative targets resolve from C, so link_in leads to C/A and link_up to the temporary
    // folder. The links that lead out use absolute targets.
    fs::create_directory_symlink("A", drive / "link_in");
    fs::create_symlink("A/missing.txt", drive / "dang_in");
    fs::create_directory_symlink(mOutside, drive / "link_out");
    fs::create_symlink(mOutside / "secret.txt", drive / "file_out");
    fs::create_directory_symlink("../..", drive / "link_up");
    fs::create_symlink("loop", drive / "loop");
    fs::create_symlink(mOutside / "missing.txt", drive / "dang_out");
}

FileSystemSandbox::Snapshot FileSystemSandbox::TakeOutsideSnapshot() const {
    Snapshot snapshot;
    // Each name in the temporary folder gets an empty description, so a name added or removed
    // beside root and outside changes the snapshot. The prefix keeps these keys apart from the
    // outside paths.
    for (const fs::directory_entry& entry : fs::directory_iterator(mFolder))
        snapshot["name " + entry.path().filename().string()];
    // Each entry is described by its type and permission numbers, plus a link's target or a file's
    // content, and keyed by its path relative to outside.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mOutside)) {
        const fs::file_status status = entry.symlink_status();
        std::string& description = snapshot[fs::relative(entry.path(), mOutside).string()];
        description = std::to_string(static_cast<int>(status.type())) + " " +
                      std::to_string(static_cast<unsigned>(status.permissions()));
        if (fs::is_symlink(status))
            description += " -> " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            description += " " + ReadFile(entry.path());
    }
    return snapshot;
}

void FileSystemSandbox::CheckOutsideUntouched() const {
    Check(TakeOutsideSnapshot() == mOutsideAsMade,
          "a file call changed something outside the file-system root");
}

bool FileSystemSandbox::LeadsInsideRoot(const fs::path& iHostPath) const {
    int linksFollowed = 0;
    const fs::path place = Resolve(iHostPath, linksFollowed);
    // An empty result comes only from a loop, and it counts as inside.
    return place.empty() || IsWithin(place, mRoot);
}

} // namespace fuzz
