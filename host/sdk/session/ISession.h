#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"

class IApplication;
class IWorkspace;

// The host's session: the root of everything a plug-in reaches at run time. Its boss carries the
// registries and services (interfaces 260, 270, 323, ...) and the add-ins of plug-ins.
class ISession : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1};

    // The host's life-cycle phase: 0 and 1 while starting, 2 running, 3 and 4 shutting down.
    virtual uint32 GetState() const = 0;
    virtual IApplication* QueryApplication() const = 0;
    virtual IWorkspace* QueryWorkspace() const = 0;
};

// The session of the calling context, not reference-counted; null before the host has one or after it
// is gone.
HOST_API ISession* GetExecutionContextSession();
