#pragma once

#include "sdk/base/PMTypes.h"

// Columns are named by 64-bit IDs that the client chooses; a child key is the ID of the column in which its
// disclosure triangle stands. All bits set names no column and is never a valid ID.
inline constexpr uint64 kInvalidColumnID = ~uint64{0};
