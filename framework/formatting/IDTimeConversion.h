#pragma once

#include "sdk/base/PMTypes.h"

class IDTime;

// Milliseconds since 1970-01-01 00:00 UTC of a host time (the ticks below a millisecond are dropped).
// Every tick count has one, so the result never overflows.
int64 IDTimeToUnixMillis(const IDTime& iTime);

// The host time of milliseconds since 1970. The host's ticks cover 1601-01-01 to the year 60056, and tick
// 0 means "no time", so counts outside kEarliestUnixMillis to kLatestUnixMillis are clamped to those ends:
// a time chosen far in the past or future stays a set time at the end of the range.
IDTime UnixMillisToIDTime(int64 iMillis);

// 1601-01-01 00:00:00.001, the first millisecond after the tick that means "no time".
inline constexpr int64 kEarliestUnixMillis = -11644473599999;
// The last whole millisecond that 64 bits of ticks hold.
inline constexpr int64 kLatestUnixMillis = 1833029933770955;
