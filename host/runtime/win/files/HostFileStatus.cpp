/*
 * Asks the host's file system about a path: stat follows links for the status, while lstat checks
 * the name itself.
 */
#include "runtime/win/files/HostFileStatus.h"

#include <cerrno>
#include <sys/stat.h>

HostFileStatus QueryHostFile(const std::string& iHostPath) {
    HostFileStatus status;
    struct stat facts {};
    if (::stat(iHostPath.c_str(), &facts) != 0) {
        status.error = errno;
        return status;
    }
    status.isFolder = S_ISDIR(facts.st_mode);
    // Only the owner's write bit decides.
    status.isReadOnly = (facts.st_mode & S_IWUSR) == 0;
    status.identity = {facts.st_dev, facts.st_ino};
    return status;
}

bool HostNameExists(const std::string& iHostPath) {
    struct stat facts {};
    return ::lstat(iHostPath.c_str(), &facts) == 0;
}
