/*
 * Passes transfers on to the wrapped stream until the allowance runs out. With transfers 2, the
 * third transfer sets the global error and is skipped, and IsGood answers false from then on. With
 * 0, the first transfer already fails.
 */
#include "runtime/stream/FailingStream.h"

#include "sdk/errors/ErrorUtils.h"

namespace host {

FailingStream::FailingStream(IPMStream& inner, int32 transfers, ErrorCode code)
    : mInner(inner), mTransfersLeft(transfers), mCode(code) {}

bool16 FailingStream::IsReading() const {
    return mInner.IsReading();
}

bool16 FailingStream::IsWriting() const {
    return mInner.IsWriting();
}

bool16 FailingStream::IsGood() const {
    return !mFailed && mInner.IsGood() ? kTrue : kFalse;
}

void FailingStream::Funnel(const Transfer& transfer) {
    if (mFailed)
        return;
    if (mTransfersLeft <= 0) {
        mFailed = true;
        ErrorUtils::PMSetGlobalErrorCode(mCode);
        return;
    }
    --mTransfersLeft;
    transfer(mInner);
}

} // namespace host
