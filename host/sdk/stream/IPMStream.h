#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/base/PMTypes.h"

// What a host stream leaves pending as the global error (ErrorUtils::PMGetGlobalErrorCode) when a read
// runs past the end of its data, or when the data read cannot be what was written (a text of negative
// length).
inline constexpr ErrorCode kEndOfStreamError = 0x200;
inline constexpr ErrorCode kDamagedStreamError = 0x201;

// A persistent object reads and writes itself with one function: the same transfers, in one order, move
// values out of the object when writing and into it when reading.
//
// A stream fails by leaving an error pending as the global error; the transfer that failed and every
// later one leave their values as they were, and IsGood answers false from then on. Readers check the
// global error after their transfers and turn it into their own failure.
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
    // False once a transfer failed (a read past the end of the data, a failure injected by a test).
    virtual bool16 IsGood() const = 0;

    // A reference to another object of the same database, by its UID: one 32-bit transfer.
    void XferReference(UID& uid) { XferInt32(uid); }
    // A plug-in ID: one 32-bit transfer.
    void XferID(PluginID& id) {
        uint32 bits = id.Get();
        XferInt32(bits);
        id = PluginID{bits};
    }
};
