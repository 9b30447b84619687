#pragma once

#include "sdk/base/PMTypes.h"

// How many guarded entry points are running now. A failure thrown while none is running can reach
// only the host, so it is reported as a bug first.
extern uint16 SCFailGuardDepth;

// The depth read as signed.
int16 GetSCFailGuardDepth();

// Held by every operation that the host calls, for the whole of its body.
class SCFailGuard {
public:
    SCFailGuard() { ++SCFailGuardDepth; }
    ~SCFailGuard() { --SCFailGuardDepth; }
    SCFailGuard(const SCFailGuard&) = delete;
    SCFailGuard& operator=(const SCFailGuard&) = delete;
};
