#pragma once

#include "sdk/base/PMTypes.h"

// Columns are named by 64-bit IDs that the client chooses; a child key is the ID of the column in which its
// disclosure triangle stands. All bits set names no column and is never a valid ID.
inline constexpr uint64 kInvalidColumnID = ~uint64{0};
// Where a cell operation expects a column, this ID stands for the whole row: all its visible cells, or the
// row's full width.
inline constexpr uint64 kWholeRowColumnID = ~uint64{1};
