#pragma once

#include "sdk/base/PMTypes.h"

// The state a content reports for a cell (PCSCListBoxContent::GetCellState): when the cell must be drawn
// anew although its row stayed where it was. The controller combines them per row for kWholeRowColumnID.
// No change of the rows redraws the cell while its row stays.
inline constexpr uint32 kCellStateNone = 0;
// The cell shows something of the other rows (a count, a rank): it is redrawn after every change.
inline constexpr uint32 kCellStateAnyChange = 1;
// The cell shows something of the rows above it: it is redrawn when a change starts at or above its row.
inline constexpr uint32 kCellStateChangeAbove = 2;
// Both of the above.
inline constexpr uint32 kCellStateBoth = kCellStateAnyChange | kCellStateChangeAbove;
