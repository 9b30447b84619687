#pragma once

#include "runtime/errors/HostCallFaults.h"

// The host refuses a PreDirty inside the next command processed: the command itself runs (the switch counts
// it as the first change) and its n-th PreDirty records nothing and leaves the code pending; every other
// change goes through. Failing the command's processing instead would leave its own failure path untried.
inline void RefuseCommandPreDirty(ErrorCode code, int nthPreDirty = 1) {
    host::HostCallFaults::Fail(host::HostCallFault::kFailingChange, 1 + nthPreDirty, code);
}
