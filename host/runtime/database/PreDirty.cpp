/*
 * Counts each PreDirty in the current host's record, unless a test fault makes the call fail.
 */
#include "sdk/database/PreDirty.h"

#include "runtime/Host.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/errors/HostCallFaults.h"
#include "sdk/errors/ErrorUtils.h"

void PreDirty(const IPMUnknown*, const IPMUnknown* object, ImplementationID, bool16) {
    host::Host* current = host::Host::Current();
    if (!current)
        return;
    // A failed call sets the global error and records nothing, so Count reports only the calls
    // that went through.
    if (const host::HostCallFaults::Call call(host::HostCallKind::kChange); call.Fails()) {
        ErrorUtils::PMSetGlobalErrorCode(call.Code());
        return;
    }
    current->PreDirties().Record(object);
}
