/*
 * Gives a file's size through its host path, answering 0 for a zero fork argument, an unmappable
 * path, a missing file, a directory or a failed size query.
 */
#include "runtime/files/HostFilePath.h"
#include "sdk/files/FileUtils.h"
#include "win/WinFiles.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace FileUtils {

uint32 GetFileSize(const IDFile& file, int16 dataFork) {
    std::string hostPath;
    if (dataFork == 0 || !host::HostPathOfFile(file, hostPath))
        return 0;
    const DWORD attributes = GetFileAttributesW(file.GetTString().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return 0;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(hostPath, error);
    if (error)
        return 0;
    // Sizes past the uint32 range are clamped, so a 5 GiB file reports 4294967295.
    return static_cast<uint32>(std::min<std::uintmax_t>(size, std::numeric_limits<uint32>::max()));
}

} // namespace FileUtils
