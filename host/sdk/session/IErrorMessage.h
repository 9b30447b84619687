#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Session interface 323: the message that goes with the pending global error, when a host call left one.
class IErrorMessage : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{323};

    virtual bool16 HasMessage() const = 0;
    virtual PMString GetMessage() const = 0;
};
