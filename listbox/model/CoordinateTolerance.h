#pragma once

// The tolerance of every comparison of list-box coordinates: two positions closer than this are one. The
// row model keeps it without the graphics headers; the views compare under the same value.
inline constexpr double kCoordinateTolerance = 1e-8;
