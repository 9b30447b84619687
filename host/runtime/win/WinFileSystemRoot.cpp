#include "runtime/win/WinFileSystemRoot.h"

#include <filesystem>
#include <stdexcept>

namespace {

// The host's canonical path of the root: links resolved, so that a place can be compared with it.
std::string& Root() {
    static std::string root;
    return root;
}

} // namespace

void SetFileSystemRoot(const std::string& iHostFolder) {
    if (iHostFolder.empty()) {
        Root().clear();
        return;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(iHostFolder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::invalid_argument("file-system root is not a folder: " + iHostFolder);
    Root() = folder.string();
}

std::string GetFileSystemRoot() {
    return Root();
}
