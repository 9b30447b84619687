#pragma once

#include "sdk/base/IDSpaces.h"

// The root of the host's component model. A boss aggregates implementations and holds the one reference
// count of all of them; an implementation answers QueryInterface with a reference added.
class IPMUnknown {
public:
    // Asking any interface of a boss for this ID gives the boss itself.
    static constexpr PMIID kDefaultIID{306};

    virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    // Objects are destroyed by whoever created them (a factory record, the boss), never through this type.
    ~IPMUnknown() = default;
};

inline constexpr PMIID IID_IUNKNOWN = IPMUnknown::kDefaultIID;
