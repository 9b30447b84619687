#pragma once

#include "sdk/base/PMTypes.h"

namespace host {

// The host's time for its idle loop, in milliseconds since the host started. It moves only when the host
// is told to move it (Host::RunIdle), so tests and the demo decide how much time passes.
class HostClock {
public:
    uint64 Now() const { return mNow; }
    void Advance(uint64 milliseconds) { mNow += milliseconds; }

private:
    uint64 mNow = 0;
};

} // namespace host
