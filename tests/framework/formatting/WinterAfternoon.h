#pragma once

#include "sdk/base/PMTypes.h"

// The time the formatting tests format: 2026-01-02 15:04:05 UTC, a Friday, in milliseconds.
inline constexpr int64 kWinterAfternoon = 1767366245000;
