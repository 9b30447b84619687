#include "runtime/files/FileWriteStream.h"
#include "runtime/files/HostFilePath.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/files/StreamUtil.h"
#include "win/WinFiles.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>

namespace {

// The file's attributes, or INVALID_FILE_ATTRIBUTES when its path can name no file of the host.
DWORD AttributesOf(const IDFile& iFile, std::string& oHostPath) {
    if (!host::HostPathOfFile(iFile, oHostPath))
        return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(iFile.GetTString().c_str());
}

} // namespace

namespace StreamUtil {

std::unique_ptr<IPMStream> CreateFileStreamRead(const IDFile& file, uint32 mode, uint32 /*fileType*/,
                                                uint32 /*creator*/) {
    std::string hostPath;
    const DWORD attributes = AttributesOf(file, hostPath);
    if (mode != kOpenIn || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return nullptr;
    std::ifstream input(hostPath, std::ios::binary);
    if (!input)
        return nullptr;
    const std::istreambuf_iterator<char> begin(input);
    const std::istreambuf_iterator<char> end;
    std::vector<uint8> bytes(begin, end);
    if (input.bad())
        return nullptr;
    return std::make_unique<host::MemoryStream>(std::move(bytes));
}

std::unique_ptr<IPMStream> CreateFileStreamWrite(const IDFile& file, uint32 mode, uint32 /*fileType*/,
                                                 uint32 /*creator*/) {
    std::string hostPath;
    const DWORD attributes = AttributesOf(file, hostPath);
    if (mode != kOpenOut || hostPath.empty())
        return nullptr;
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        return nullptr;
    // The path's links were followed when it was mapped, so a link found there now was put there since.
    const int descriptor =
        ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    return std::make_unique<host::FileWriteStream>(descriptor);
}

} // namespace StreamUtil
