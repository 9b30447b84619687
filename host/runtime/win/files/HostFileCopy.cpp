/*
 * Copies one host file through two descriptors that close themselves. The source is opened without
 * following a link and examined with fstat, and the target is created or truncated. The content is
 * then moved in 64 KiB pieces, and the source's permission bits and modification time are set on
 * the target. Each step answers 0 or an errno value, and the first failure is the answer.
 */
#include "runtime/win/files/HostFileCopy.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor, closed when it goes.
class OpenedFile {
public:
    explicit OpenedFile(int iDescriptor) : mDescriptor(iDescriptor) {}
    ~OpenedFile() {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool IsOpen() const { return mDescriptor >= 0; }
    int Descriptor() const { return mDescriptor; }

private:
    int mDescriptor;
};

// 0, or the errno value of the write that failed.
int WriteAll(int iDescriptor, const char* iBytes, std::size_t iCount) {
    while (iCount > 0) {
        const ssize_t written = ::write(iDescriptor, iBytes, iCount);
        // An interrupted write is tried again with the same bytes.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A write that takes nothing would loop forever, so it counts as an I/O error.
        if (written == 0)
            return EIO;
        iBytes += written;
        iCount -= static_cast<std::size_t>(written);
    }
    return 0;
}

// 0, or the errno value of the read or write that failed.
int CopyContent(int iFrom, int iTo) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t count = ::read(iFrom, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return 0;
        if (const int error = WriteAll(iTo, buffer.data(), static_cast<std::size_t>(count)); error != 0)
            return error;
    }
}

} // namespace

int CopyHostFile(const std::string& iFromHostPath, const std::string& iToHostPath) {
    const OpenedFile from(::open(iFromHostPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat facts {};
    if (!from.IsOpen() || ::fstat(from.Descriptor(), &facts) != 0)
        return errno;
    // The permission bits, set-user-ID, set-group-ID and sticky included; the file type bits are
    // dropped.
    const mode_t permissions = facts.st_mode & 07777;
    const OpenedFile to(
        ::open(iToHostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, permissions));
    if (!to.IsOpen())
        return errno;
    if (const int error = CopyContent(from.Descriptor(), to.Descriptor()); error != 0)
        return error;
    // The permissions once more, since the host's umask narrows those of a new file.
    const timespec times[2] = {{0, UTIME_OMIT}, facts.st_mtim};
    // UTIME_OMIT leaves the target's access time alone; only the modification time is taken from
    // the source.
    if (::fchmod(to.Descriptor(), permissions) != 0 || ::futimens(to.Descriptor(), times) != 0)
        return errno;
    return 0;
}
