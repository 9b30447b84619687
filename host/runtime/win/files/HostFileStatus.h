#pragma once

#include <string>
#include <sys/types.h>

// Which file a path names, whatever name it was reached by.
struct HostFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const HostFileIdentity&) const = default;
};

// What the host's file system says about a path (links followed).
struct HostFileStatus {
    // 0 when the path names something, else the errno value of the query.
    int error = 0;
    bool isFolder = false;
    // Windows' read-only attribute is the owner's missing write permission. It is kept by the file
    // services themselves, so that it holds for every user of the host, its administrator included.
    bool isReadOnly = false;
    HostFileIdentity identity;

    bool Exists() const { return error == 0; }
};

HostFileStatus QueryHostFile(const std::string& iHostPath);

// True when the name exists, as a link too, whether what the link names exists or not.
bool HostNameExists(const std::string& iHostPath);
