#pragma once

#include "sdk/base/PMTypes.h"

// Holds a handle of the host's user interface (utility 1665) for the time of a scope and gives it back at
// the end. Without the utility it holds none.
class SCHostHandleGuard {
public:
    SCHostHandleGuard();
    // Never throws: a handle that cannot be given back (the utility went) is a debug warning.
    ~SCHostHandleGuard();
    SCHostHandleGuard(const SCHostHandleGuard&) = delete;
    SCHostHandleGuard& operator=(const SCHostHandleGuard&) = delete;

    // 0 when none is held.
    uint64 Handle() const { return mHandle; }

private:
    uint64 mHandle = 0;
};
