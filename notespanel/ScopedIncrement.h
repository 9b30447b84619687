#pragma once

#include "sdk/base/PMTypes.h"

// Raises a depth count for its scope and lowers it again on every way out, exceptions included.
class ScopedIncrement {
public:
    explicit ScopedIncrement(int32& ioDepth) : mDepth(ioDepth) { ++mDepth; }
    ~ScopedIncrement() { --mDepth; }
    ScopedIncrement(const ScopedIncrement&) = delete;
    ScopedIncrement& operator=(const ScopedIncrement&) = delete;

private:
    int32& mDepth;
};
