/*
 * Hands out increasing handles from 1 and tracks those not yet released.
 */
#include "runtime/ui/HandleLedger.h"

namespace host {

uint64 HandleLedger::Acquire() {
    mOut.insert(mNext);
    return mNext++;
}

void HandleLedger::Release(uint64 handle) {
    mOut.erase(handle);
}

} // namespace host
