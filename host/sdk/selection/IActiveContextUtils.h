#pragma once

#include "sdk/base/IPMUnknown.h"

// Utility 411: the host's active context (the front document's view in which the user works).
class IActiveContextUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{411};

    // An interface of the active context's object, with a reference added; null without a front
    // document or when the object lacks it.
    virtual IPMUnknown* QueryActiveContextObject(PMIID iid) const = 0;
    // Brings the active context back to a state the object reported (IActiveContextState), before the
    // caller moves the selection in it.
    virtual void RestoreActiveContext(IPMUnknown* object, int32 state) const = 0;
};

// Interface 119555 of the active context's object: the state it is in.
class IActiveContextState : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{119555};

    virtual int32 GetState() const = 0;
};
