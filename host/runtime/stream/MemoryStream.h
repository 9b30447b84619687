#pragma once

#include "sdk/stream/IPMStream.h"

#include <vector>

namespace host {

// A stream over a memory buffer, in the host's byte order (big-endian): write into one, then read the
// same bytes back with another. A flag (XferBool) takes 16 bits, a real 64 (IEEE 754). The first read
// that runs past the end leaves kEndOfStreamError pending; no read takes anything after it.
class MemoryStream : public IPMStream {
public:
    // A writing stream.
    MemoryStream();
    // A reading stream over the bytes.
    explicit MemoryStream(std::vector<uint8> bytes);

    const std::vector<uint8>& Bytes() const { return mBytes; }
    // The bytes a reading stream has not read yet.
    std::size_t Unread() const { return mBytes.size() - mPosition; }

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
    template <class Unsigned> void Xfer(Unsigned& value);

    bool mReading;
    bool mGood = true;
    std::size_t mPosition = 0;
    std::vector<uint8> mBytes;
};

} // namespace host
