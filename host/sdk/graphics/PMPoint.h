/*
 * Holds two reals with componentwise addition, subtraction and negation; PMRect and PMMatrix take
 * and give their corners and offsets as these points.
 */
#pragma once

#include "sdk/graphics/PMReal.h"

// A point of a view's or a port's coordinate space; y grows downwards.
class PMPoint {
public:
    // The default point is the origin (0, 0).
    constexpr PMPoint() = default;
    constexpr PMPoint(PMReal x, PMReal y) : mX(x), mY(y) {}

    constexpr PMReal X() const { return mX; }
    constexpr PMReal Y() const { return mY; }
    constexpr void X(PMReal x) { mX = x; }
    constexpr void Y(PMReal y) { mY = y; }

    constexpr PMPoint operator-() const { return {-mX, -mY}; }
    constexpr PMPoint operator+(const PMPoint& other) const { return {mX + other.mX, mY + other.mY}; }
    constexpr PMPoint operator-(const PMPoint& other) const { return {mX - other.mX, mY - other.mY}; }
    // Compares both coordinates exactly as doubles, so (0.1 + 0.2, 0) differs from (0.3, 0).
    constexpr bool operator==(const PMPoint&) const = default;

private:
    PMReal mX = 0.0;
    PMReal mY = 0.0;
};
