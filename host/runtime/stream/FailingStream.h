#pragma once

#include "sdk/stream/IPMStream.h"

namespace host {

// A stream that fails on purpose, so that tests reach a reader's failure paths: the first `transfers`
// transfers go on to the stream it wraps; the next one leaves `code` pending as the global error and its
// value as it was, and every later one does nothing. Each transfer counts once, whatever its width
// (XferReference and XferID are 32-bit transfers).
class FailingStream : public IPMStream {
public:
    FailingStream(IPMStream& inner, int32 transfers, ErrorCode code);

    bool16 IsReading() const override;
    bool16 IsWriting() const override;
    void XferByte(uint8& value) override;
    void XferBool(bool16& value) override;
    void XferInt16(int16& value) override;
    void XferInt32(int32& value) override;
    void XferInt32(uint32& value) override;
    void XferReal(double& value) override;
    bool16 IsGood() const override;

private:
    template <class Transfer> void Pass(Transfer transfer);

    IPMStream& mInner;
    int32 mTransfersLeft;
    ErrorCode mCode;
    bool mFailed = false;
};

} // namespace host
