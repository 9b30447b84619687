#pragma once

#include "sdk/base/PMTypes.h"

class IPMStream;

// Moves a 64-bit value through a host stream as two 32-bit values, the high half first. Reading puts the
// value together again (the low half taken as unsigned); writing leaves it as it is. A null stream does
// nothing.
void TransferInt64(IPMStream* iStreamP, int64& ioValue);

// Ends a read or write at its first failed transfer: throws the error pending, or kFailure when the stream
// failed without leaving one. A transfer fails the stream; a text that cannot be what was written leaves its
// error with the stream good.
void ThrowIfStreamFailed(IPMStream* iStreamP);
