#include "sdk/files/AFile.h"
#include "runtime/files/HostFilePath.h"
#include "sdk/time/IDTimeTicks.h"
#include "win/WinFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// From 1601-01-01, where IDTime counts from, to 1970-01-01, in seconds.
constexpr uint64 kSecondsFrom1601To1970 = 11644473600;

uint64 TicksOf(const timespec& iTime) {
    return (static_cast<uint64>(iTime.tv_sec) + kSecondsFrom1601To1970) * kTicksPerSecond +
           static_cast<uint64>(iTime.tv_nsec) / kNanosecondsPerTick;
}

} // namespace

namespace afl {

bool AFile::HasValidPath() const {
    std::string hostPath;
    return host::HostPathOfFile(mFile, hostPath);
}

bool AFile::GetAttribute(int32 timeAttribute, uint64& ticks) const {
    std::string hostPath;
    struct stat facts {};
    if (timeAttribute != kModificationTime || !host::HostPathOfFile(mFile, hostPath) ||
        ::stat(hostPath.c_str(), &facts) != 0)
        return false;
    ticks = TicksOf(facts.st_mtim);
    return true;
}

bool AFile::Touch() {
    std::string hostPath;
    if (!host::HostPathOfFile(mFile, hostPath))
        return false;
    const DWORD attributes = GetFileAttributesW(mFile.GetTString().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    // The path's links were followed when it was mapped, so a link found there now was put there since.
    return ::utimensat(AT_FDCWD, hostPath.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace afl
