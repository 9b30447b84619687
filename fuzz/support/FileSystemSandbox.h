#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace fuzz {

// A file-system root for the targets of the Windows file services, and a folder beside it that no file
// call may reach. In a fresh temporary folder:
//   root/C/A/b.txt, root/C/A/sub/, root/C/ro.txt (read-only), root/D/, root/UNC/server/share/s.txt,
//   links the host made in root/C: link_in (to A), dang_in (to A/missing.txt, which does not exist),
//   link_out (to the outside folder), file_out (to outside/secret.txt), link_up (to ../.., the temporary
//   folder), loop (to itself);
//   outside/secret.txt, outside/folder/.
// The root is the process's file-system root while the sandbox exists; everything goes at the end.
class FileSystemSandbox {
public:
    FileSystemSandbox();
    ~FileSystemSandbox();
    FileSystemSandbox(const FileSystemSandbox&) = delete;
    FileSystemSandbox& operator=(const FileSystemSandbox&) = delete;

    // Lays the root out as above again, whatever the last input left in it.
    void Reset() const;
    // Fails the input (fuzz::Check) when anything beside the root differs from how it was made: a name
    // in the temporary folder, or a file, folder or link in the outside folder, its content or its
    // permissions.
    void CheckOutsideUntouched() const;
    // Where a host path leads, every link on it followed (dangling ones too, which the system's own
    // resolution stops at); whether that place is the root or below it. A path with a link loop counts
    // as inside: nothing can be created through it.
    bool LeadsInsideRoot(const std::filesystem::path& iHostPath) const;

    const std::filesystem::path& Root() const { return mRoot; }

private:
    using Snapshot = std::map<std::string, std::string>;
    Snapshot TakeOutsideSnapshot() const;

    std::filesystem::path mFolder;
    std::filesystem::path mRoot;
    std::filesystem::path mOutside;
    Snapshot mOutsideAsMade;
};

} // namespace fuzz
