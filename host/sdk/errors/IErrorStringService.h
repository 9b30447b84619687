#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// A plug-in's service that tells the host which errors are its own and gives their texts. The host asks
// every service that the plug-ins' resources declare ("errorStringServices") whether an error is its own,
// and the first owner for the text.
class IErrorStringService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{6};

    // Whether the code, with the error info that came with it (may be null), is this service's.
    virtual bool16 IsOwnError(ErrorCode code, IPMUnknown* errorInfo) const = 0;
    // The user text of an error that the service owns.
    virtual PMString GetErrorString(ErrorCode code, IPMUnknown* errorInfo) const = 0;
    // Two further questions of the host that the stand-in never asks.
    virtual PMString ReservedText() const = 0;
    virtual bool16 ReservedFlag() const = 0;
};
