#include "framework/frame/StreamTransfer.h"

#include "framework/failure/FailThrow.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/stream/IPMStream.h"

void TransferInt64(IPMStream* iStreamP, int64& ioValue) {
    if (iStreamP == nullptr)
        return;
    const uint64 bits = static_cast<uint64>(ioValue);
    int32 high = static_cast<int32>(static_cast<uint32>(bits >> 32));
    int32 low = static_cast<int32>(static_cast<uint32>(bits));
    iStreamP->XferInt32(high);
    iStreamP->XferInt32(low);
    if (iStreamP->IsReading() != kFalse)
        ioValue = static_cast<int64>((static_cast<uint64>(static_cast<uint32>(high)) << 32) |
                                     static_cast<uint32>(low));
}

void ThrowIfStreamFailed(IPMStream* iStreamP) {
    const ErrorCode pending = ErrorUtils::PMGetGlobalErrorCode();
    if (iStreamP->IsGood() != kFalse && pending == kSuccess)
        return;
    SCThrowGlobalError();
    // Without a session to take it the error is thrown as it stands; a stream that failed without leaving
    // one still fails the read.
    SCThrowFail(pending != kSuccess ? pending : kFailure);
}
