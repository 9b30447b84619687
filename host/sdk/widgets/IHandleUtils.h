#pragma once

#include "sdk/base/IPMUnknown.h"

// Utility 1665: hands out a handle of the host's user interface for the time a caller needs it.
class IHandleUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1665};

    // A handle, never 0; each one is given back with ReleaseHandle.
    virtual uint64 AcquireHandle() = 0;
    // A handle that is not out changes nothing.
    virtual void ReleaseHandle(uint64 handle) = 0;
};
