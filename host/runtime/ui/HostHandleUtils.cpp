/*
 * Lends and takes back handles through the current host's ledger. With no host, acquiring answers
 * 0 and releasing does nothing.
 */
#include "runtime/ui/HostHandleUtils.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

uint64 HostHandleUtils::AcquireHandle() {
    Host* current = Host::Current();
    return current ? current->UI().Handles().Acquire() : 0;
}

void HostHandleUtils::ReleaseHandle(uint64 handle) {
    if (Host* current = Host::Current())
        current->UI().Handles().Release(handle);
}

} // namespace host
