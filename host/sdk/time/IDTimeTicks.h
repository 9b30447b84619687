#pragma once

#include "sdk/base/PMTypes.h"

// The units of an IDTime, which counts ticks of 100 nanoseconds (as do Windows' file times).
inline constexpr uint64 kNanosecondsPerTick = 100;
inline constexpr uint64 kTicksPerMillisecond = 10'000;
inline constexpr uint64 kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr uint64 kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr uint64 kTicksPerDay = 24 * 60 * kTicksPerMinute;
