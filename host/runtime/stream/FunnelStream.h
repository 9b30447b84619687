#pragma once

#include "sdk/stream/IPMStream.h"

#include <functional>

namespace host {

// A stream that does the same around each of its transfers, whatever the kind (writes it to a file at once,
// counts it): every transfer reaches Funnel as a call that performs it on the stream it is given.
class FunnelStream : public IPMStream {
public:
    void XferByte(uint8& value) final;
    void XferBool(bool16& value) final;
    void XferInt16(int16& value) final;
    void XferInt32(int32& value) final;
    void XferInt32(uint32& value) final;
    void XferReal(double& value) final;

protected:
    using Transfer = std::function<void(IPMStream&)>;
    virtual void Funnel(const Transfer& transfer) = 0;
};

} // namespace host
