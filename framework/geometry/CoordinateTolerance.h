#pragma once

// Coordinates, widths, scales and colour components are reals that arithmetic rounds: two of them that lie
// closer than this are the same, and a comparison that must not flip on rounding states it with this
// tolerance. Host-free: the row and column geometry uses it too.
inline constexpr double kCoordinateTolerance = 1e-8;

// Whether two coordinates are the same but for rounding; never for a value that is no number.
constexpr bool SameCoordinate(double iA, double iB) {
    const double difference = iA - iB;
    return difference < kCoordinateTolerance && difference > -kCoordinateTolerance;
}
