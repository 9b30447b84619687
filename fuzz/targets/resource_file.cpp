// The resource reader over a file: ResourceSet::FromFile either reads it or refuses it with its own
// error (std::runtime_error) that names the file.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/resources/ResourceSet.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// One file per process, written anew for each input and removed at exit.
class ResourceFile {
public:
    ResourceFile()
        : mPath(std::filesystem::temp_directory_path() /
                ("quillary-fuzz-" + std::to_string(::getpid()) + ".rsrc.json")) {}
    ~ResourceFile() {
        std::error_code ignored;
        std::filesystem::remove(mPath, ignored);
    }
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    const std::string& Write(const std::uint8_t* iData, std::size_t iSize) const {
        std::ofstream(mPath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(iData), static_cast<std::streamsize>(iSize));
        return mPath.native();
    }

private:
    std::filesystem::path mPath;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ResourceFile file;
    const std::string& path = file.Write(data, size);
    try {
        host::ResourceSet::FromFile(path);
    } catch (const std::runtime_error& error) {
        fuzz::Check(std::string(error.what()).find(path) != std::string::npos,
                    "the resource reader's error does not name the file");
    }
    return 0;
}
