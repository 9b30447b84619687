#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/files/IDFile.h"

// Tells the host where a module's resources are. The module fills one ResourceFileInfo when it is attached
// and answers the host with an access object over it.
class HOST_API WBaseResourceAccess {
public:
    struct ResourceFileInfo {
        IDFile file;
        uint16 language = 0;
        uint16 flags = 0;
        uint64 moduleHandle = 0;
    };

    explicit WBaseResourceAccess(const ResourceFileInfo& info) : mInfo(info) {}
    virtual ~WBaseResourceAccess() = default;
    WBaseResourceAccess(const WBaseResourceAccess&) = delete;
    WBaseResourceAccess& operator=(const WBaseResourceAccess&) = delete;

    virtual IDFile GetResourceFile() const;

private:
    const ResourceFileInfo& mInfo;
};
