#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder of the host as the Windows file-system root for one test, with drive C: in it, and an
// empty folder beside it, outside the root, for what must never be reached through it. Both, and all that
// the test left in them, are removed at the end, and the root is unset.
class TempFileSystemRoot {
public:
    TempFileSystemRoot();
    ~TempFileSystemRoot();
    TempFileSystemRoot(const TempFileSystemRoot&) = delete;
    TempFileSystemRoot& operator=(const TempFileSystemRoot&) = delete;

    // The host's path of a place below the root, such as "C/A/b.txt" or "UNC/server/share".
    std::filesystem::path HostPath(std::string_view iBelowRoot) const;

    // Writes a file, making its folders first.
    void WriteFile(std::string_view iBelowRoot, std::string_view iContent) const;
    std::string ReadFile(std::string_view iBelowRoot) const;
    void MakeFolder(std::string_view iBelowRoot) const;
    bool Exists(std::string_view iBelowRoot) const;
    // Windows' read-only attribute: the owner's write permission taken away.
    void SetReadOnly(std::string_view iBelowRoot) const;
    // A symbolic link below the root to the target as given (relative to the link's folder, or absolute).
    void MakeLink(std::string_view iBelowRoot, const std::filesystem::path& iTarget) const;

    // The host's path of a place in the folder outside the root.
    std::filesystem::path OutsidePath(std::string_view iName) const;

private:
    // Holds the root and the folder outside it.
    std::filesystem::path mFolder;
};
