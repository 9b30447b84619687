#pragma once

#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/WindowSystemTypes.h"

#include <vector>

namespace host {

// An area of whole window units as a list of rectangles, for GDI regions and a window's update region.
// It stays a list: two distant rectangles are never widened into one box that covers what lies between
// them. Adding keeps the list short where that costs no area: a rectangle that one in the list covers adds
// nothing, rectangles that it covers go, and it joins a rectangle with which it makes one larger rectangle
// (the same left and right edges, touching or overlapping vertically, or the same top and bottom).
class RectangleList {
public:
    RectangleList() = default;
    explicit RectangleList(const RECT& rect) { Add(rect); }

    // An empty rectangle (no width or no height) adds nothing.
    void Add(const RECT& rect);
    void Clear() { mRectangles.clear(); }

    bool IsEmpty() const { return mRectangles.empty(); }
    const std::vector<RECT>& Rectangles() const { return mRectangles; }
    // The smallest rectangle around the area; all zero when it is empty.
    RECT Bounds() const;
    // Whether the rectangle shares any area with it (touching edges share none).
    bool Meets(const RECT& rect) const;
    // The part of the area inside the box.
    RectangleList Within(const RECT& box) const;

private:
    std::vector<RECT> mRectangles;
};

// The smallest rectangle of whole units around the rectangle (edges outwards to whole numbers), held
// within 32 bits.
RECT EnclosingRect(const PMRect& rect);

} // namespace host
