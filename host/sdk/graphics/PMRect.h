#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

class IPMStream;

// A rectangle by its four edges; y grows downwards, so top <= bottom for a rectangle that is not empty.
class PMRect {
public:
    constexpr PMRect() = default;
    constexpr PMRect(PMReal left, PMReal top, PMReal right, PMReal bottom)
        : mLeft(left), mTop(top), mRight(right), mBottom(bottom) {}

    constexpr PMReal Left() const { return mLeft; }
    constexpr PMReal Top() const { return mTop; }
    constexpr PMReal Right() const { return mRight; }
    constexpr PMReal Bottom() const { return mBottom; }
    constexpr void Left(PMReal left) { mLeft = left; }
    constexpr void Top(PMReal top) { mTop = top; }
    constexpr void Right(PMReal right) { mRight = right; }
    constexpr void Bottom(PMReal bottom) { mBottom = bottom; }

    constexpr PMReal Width() const { return mRight - mLeft; }
    constexpr PMReal Height() const { return mBottom - mTop; }
    constexpr PMPoint LeftTop() const { return {mLeft, mTop}; }
    constexpr PMPoint RightBottom() const { return {mRight, mBottom}; }

    // No area: a width or a height that is not positive.
    constexpr bool IsEmpty() const { return !(mRight > mLeft) || !(mBottom > mTop); }
    // The rectangle holds its left and top edges but not its right and bottom ones, as a pixel holds its
    // left-top corner: a point on the edge two neighbours share is in exactly one of them, and an empty
    // rectangle holds no point.
    constexpr bool PointIn(const PMPoint& point) const {
        return point.X() >= mLeft && point.X() < mRight && point.Y() >= mTop && point.Y() < mBottom;
    }

    // Puts the left-top corner at the point; the size stays.
    constexpr void MoveTo(const PMPoint& leftTop) { MoveRel(leftTop.X() - mLeft, leftTop.Y() - mTop); }
    constexpr void MoveTo(PMReal left, PMReal top) { MoveTo(PMPoint(left, top)); }
    constexpr void MoveRel(PMReal dx, PMReal dy) {
        mLeft += dx;
        mRight += dx;
        mTop += dy;
        mBottom += dy;
    }
    // Moves each edge inwards by the amount of its axis (a negative amount grows the rectangle).
    constexpr void Inset(PMReal dx, PMReal dy) {
        mLeft += dx;
        mRight -= dx;
        mTop += dy;
        mBottom -= dy;
    }
    // Each edge to its nearest whole number, halves upwards.
    void Round() {
        mLeft = RoundEdge(mLeft);
        mTop = RoundEdge(mTop);
        mRight = RoundEdge(mRight);
        mBottom = RoundEdge(mBottom);
    }
    // The window system's rectangle: the rounded edges, held within its 32-bit range.
    SysRect ToSys() const {
        return SysRect{SysEdge(mLeft), SysEdge(mTop), SysEdge(mRight), SysEdge(mBottom)};
    }

    // The four edges through the stream as reals: left, top, right, bottom.
    HOST_API void ReadWrite(IPMStream* stream);

    constexpr bool operator==(const PMRect&) const = default;

private:
    static PMReal RoundEdge(PMReal value) { return std::floor(value + 0.5); }
    static int32 SysEdge(PMReal value) {
        constexpr PMReal kLowest = std::numeric_limits<int32>::min();
        constexpr PMReal kHighest = std::numeric_limits<int32>::max();
        return static_cast<int32>(std::clamp(RoundEdge(value), kLowest, kHighest));
    }

    PMReal mLeft = 0.0;
    PMReal mTop = 0.0;
    PMReal mRight = 0.0;
    PMReal mBottom = 0.0;
};

// (0, 0, 0, 0): what a rectangle that was never set holds.
inline constexpr PMRect kEmptyRect{};

// The part that both rectangles cover; the empty rectangle (0, 0, 0, 0) when they do not meet.
inline PMRect Intersection(const PMRect& a, const PMRect& b) {
    PMRect common(std::max(a.Left(), b.Left()), std::max(a.Top(), b.Top()), std::min(a.Right(), b.Right()),
                  std::min(a.Bottom(), b.Bottom()));
    return common.IsEmpty() ? kEmptyRect : common;
}

// Whether the rectangles share an area; touching edges or corners do not count, nor does an empty one.
inline bool Intersect(const PMRect& a, const PMRect& b) {
    return !Intersection(a, b).IsEmpty();
}
