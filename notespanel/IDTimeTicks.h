#pragma once

#include "sdk/base/PMTypes.h"

// An IDTime counts ticks of 100 nanoseconds.
inline constexpr uint64 kTicksPerSecond = 10'000'000;
inline constexpr uint64 kTicksPerMinute = 60 * kTicksPerSecond;
