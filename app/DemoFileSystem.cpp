/*
 * Creates a per-process folder under the system temporary folder, named with the process ID, with
 * a C subfolder standing for drive C, and points the file-system root at it. Destruction clears
 * the root before removing the folder.
 */
#include "DemoFileSystem.h"

#include "runtime/win/WinFileSystemRoot.h"

#include <string>
#include <unistd.h>

DemoFileSystem::DemoFileSystem()
    : mRoot(std::filesystem::temp_directory_path() / ("quillary-host-" + std::to_string(getpid()))) {
    // Drive C: is there, as on any Windows machine.
    std::filesystem::create_directories(mRoot / "C");
    SetFileSystemRoot(mRoot.string());
}

DemoFileSystem::~DemoFileSystem() {
    SetFileSystemRoot("");
    // The error_code overload of remove_all reports failures here instead of throwing, and they
    // are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}
