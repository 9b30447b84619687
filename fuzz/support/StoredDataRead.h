#pragma once

#include "runtime/stream/MemoryStream.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/base/PMTypes.h"
#include "sdk/errors/ErrorUtils.h"

#include <cstddef>
#include <vector>

namespace fuzz {

// The targets of stored widget data all read bytes through an object's ReadWrite and compare what the
// object writes before and after: these are that round trip's steps, for any object with the host's
// ReadWrite(stream, implementation) operation.

template <class Stored> std::vector<uint8> WrittenForm(Stored& ioObject, ImplementationID iImplementation) {
    host::MemoryStream stream;
    ioObject.ReadWrite(&stream, iImplementation);
    return stream.Bytes();
}

struct ReadOutcome {
    ErrorCode pending; // the error the read left with the host, cleared since
    bool streamGood;   // whether the stream still reads after it
};

template <class Stored>
ReadOutcome ReadFrom(Stored& ioObject, const std::vector<uint8>& iBytes, ImplementationID iImplementation) {
    host::MemoryStream stream(iBytes);
    ioObject.ReadWrite(&stream, iImplementation);
    const ErrorCode pending = ErrorUtils::PMGetGlobalErrorCode();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return {pending, stream.IsGood() == kTrue};
}

// Runs one input's read, which makes a host of its own, then checks that no boss outlived that host and
// forgets the alerts and logged errors the read left, so the next input starts clean.
void ReadLeavingNothingBehind(void (*iRead)(const std::vector<uint8>&), const std::uint8_t* iData,
                              std::size_t iSize);

} // namespace fuzz
