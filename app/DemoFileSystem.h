#pragma once

#include <filesystem>

// The folder under the system's temporary folder in which the stand-in Windows file services keep every
// drive while the demo runs; it and the root setting go when the demo ends.
class DemoFileSystem {
public:
    DemoFileSystem();
    ~DemoFileSystem();
    DemoFileSystem(const DemoFileSystem&) = delete;
    DemoFileSystem& operator=(const DemoFileSystem&) = delete;

    const std::filesystem::path& Root() const { return mRoot; }

private:
    std::filesystem::path mRoot;
};
