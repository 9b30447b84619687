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

template <class Transfer> void FailingStream::Pass(Transfer transfer) {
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

void FailingStream::XferByte(uint8& value) {
    Pass([&](IPMStream& stream) { stream.XferByte(value); });
}

void FailingStream::XferBool(bool16& value) {
    Pass([&](IPMStream& stream) { stream.XferBool(value); });
}

void FailingStream::XferInt16(int16& value) {
    Pass([&](IPMStream& stream) { stream.XferInt16(value); });
}

void FailingStream::XferInt32(int32& value) {
    Pass([&](IPMStream& stream) { stream.XferInt32(value); });
}

void FailingStream::XferInt32(uint32& value) {
    Pass([&](IPMStream& stream) { stream.XferInt32(value); });
}

void FailingStream::XferReal(double& value) {
    Pass([&](IPMStream& stream) { stream.XferReal(value); });
}

} // namespace host
