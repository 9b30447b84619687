#pragma once

#include "runtime/stream/FunnelStream.h"

namespace host {

// A stream that fails on purpose, so that tests reach a reader's failure paths: the first `transfers`
// transfers go on to the stream it wraps; the next one leaves `code` pending as the global error and its
// value as it was, and every later one does nothing. Each transfer counts once, whatever its width
// (XferReference and XferID are 32-bit transfers).
class FailingStream : public FunnelStream {
public:
    FailingStream(IPMStream& inner, int32 transfers, ErrorCode code);

    bool16 IsReading() const override;
    bool16 IsWriting() const override;
    bool16 IsGood() const override;

private:
    void Funnel(const Transfer& transfer) override;

    IPMStream& mInner;
    int32 mTransfersLeft;
    ErrorCode mCode;
    bool mFailed = false;
};

} // namespace host
