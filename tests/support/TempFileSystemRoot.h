#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder of the host as the Windows file-system root for one test, with drive C: in it. The
// folder and all that the test left in it are removed at the end, and the root is unset.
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

private:
    std::filesystem::path mFolder;
};
