#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/InterfacePtr.h"

// The host's utility boss: a bag of stateless helper interfaces. Any of them may be missing.
class HOST_API UtilsBoss {
public:
    // The utility with a reference added, or null when the host does not offer it (or has no session).
    static IPMUnknown* QueryUtils(PMIID iid);

    template <class T> static InterfacePtr<T> Query() {
        return InterfacePtr<T>(static_cast<T*>(QueryUtils(T::kDefaultIID)));
    }
};
