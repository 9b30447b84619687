#pragma once

#include "sdk/base/PMTypes.h"

// A persistent object reads and writes itself with one function: the same transfers, in one order, move
// values out of the object when writing and into it when reading.
class IPMStream {
public:
    virtual ~IPMStream() = default;
    virtual bool16 IsReading() const = 0;
    virtual bool16 IsWriting() const = 0;
    virtual void XferByte(uint8& value) = 0;
    virtual void XferBool(bool16& value) = 0;
    virtual void XferInt16(int16& value) = 0;
    virtual void XferInt32(int32& value) = 0;
    virtual void XferInt32(uint32& value) = 0;
    virtual void XferReal(double& value) = 0;
    // False once a read ran past the end of the data; the transfer then left the value as it was.
    virtual bool16 IsGood() const = 0;
};
