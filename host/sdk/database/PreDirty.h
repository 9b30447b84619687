#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"

// Announces that the implementation object of the boss is about to change, so that the host records the
// change for saving and undo. A failure leaves an error pending (ErrorUtils::PMGetGlobalErrorCode).
// The implementation ID and the flag are the host's further arguments; callers pass 0 and kTrue.
HOST_API void PreDirty(const IPMUnknown* boss, const IPMUnknown* object, ImplementationID implementation,
                       bool16 markDirty);
