/*
 * Creates a uniquely named temporary folder holding root and outside, makes root the host's
 * file-system root with drive C below it, and maps below-root names to paths under root; the
 * destructor unsets the root and deletes the whole folder.
 */
#include "tests/support/TempFileSystemRoot.h"

#include "runtime/win/WinFileSystemRoot.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFileSystemRoot::TempFileSystemRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillary-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string in place with a unique suffix and creates that
    // folder, so pattern then names it.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    mFolder = pattern;
    // create_directories makes root together with root/C.
    MakeFolder("C");
    std::filesystem::create_directory(OutsidePath(""));
    SetFileSystemRoot(HostPath("").string());
}

TempFileSystemRoot::~TempFileSystemRoot() {
    SetFileSystemRoot("");
    // The error_code overload keeps remove_all from throwing out of the destructor; a failure is
    // ignored.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

std::filesystem::path TempFileSystemRoot::HostPath(std::string_view iBelowRoot) const {
    return mFolder / "root" / iBelowRoot;
}

std::filesystem::path TempFileSystemRoot::OutsidePath(std::string_view iName) const {
    return mFolder / "outside" / iName;
}

void TempFileSystemRoot::WriteFile(std::string_view iBelowRoot, std::string_view iContent) const {
    const std::filesystem::path path = HostPath(iBelowRoot);
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << iContent;
}

std::string TempFileSystemRoot::ReadFile(std::string_view iBelowRoot) const {
    std::ifstream file(HostPath(iBelowRoot), std::ios::binary);
    // A file that does not open gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void TempFileSystemRoot::MakeFolder(std::string_view iBelowRoot) const {
    std::filesystem::create_directories(HostPath(iBelowRoot));
}

bool TempFileSystemRoot::Exists(std::string_view iBelowRoot) const {
    return std::filesystem::exists(HostPath(iBelowRoot));
}

void TempFileSystemRoot::SetReadOnly(std::string_view iBelowRoot) const {
    std::filesystem::permissions(HostPath(iBelowRoot), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
}

void TempFileSystemRoot::MakeLink(std::string_view iBelowRoot, const std::filesystem::path& iTarget) const {
    std::filesystem::create_symlink(iTarget, HostPath(iBelowRoot));
}
