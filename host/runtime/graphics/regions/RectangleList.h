#pragma once

#include "runtime/graphics/regions/RectangleGrid.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/WindowSystemTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace host {

// An area of whole window units as a list of rectangles, for GDI regions and a window's update region.
// It stays a list: two distant rectangles are never widened into one box that covers what lies between
// them. Adding keeps the list short where that costs no area: a rectangle that one in the list covers adds
// nothing, rectangles that it covers go, and it joins a rectangle with which it makes one larger rectangle
// (the same left and right edges, touching or overlapping vertically, or the same top and bottom); of
// several, the earliest in the list, and the rectangle so made is added in its turn. A new rectangle goes
// to the end of the list.
//
// Only the rectangles that touch the one added or asked about are looked at (RectangleGrid), so an area
// of many scattered cells grows by each at about the same cost. Copies share the rectangles until one of
// them changes, so handing an area on (to a region, to view after view) costs nothing.
class RectangleList {
public:
    RectangleList() = default;
    explicit RectangleList(const RECT& rect) { Add(rect); }

    // An empty rectangle (no width or no height) adds nothing.
    void Add(const RECT& rect);
    void Clear();

    bool IsEmpty() const { return Count() == 0; }
    std::size_t Count() const { return mGrid ? mGrid->Count() : 0; }
    // In the list's order.
    std::vector<RECT> Rectangles() const;
    // The smallest rectangle around the area; all zero when it is empty.
    RECT Bounds() const { return mBounds; }
    // Whether the rectangle shares any area with it (touching edges share none).
    bool Meets(const RECT& rect) const;
    // The part of the area inside the box: each rectangle cut to it, in the list's order, none joined.
    RectangleList Within(const RECT& box) const;

private:
    // The list's own grid, copied first while another list shares it.
    RectangleGrid& OwnGrid();
    // The rectangle goes to the end of the list as it is.
    void Append(const RECT& rect);

    std::shared_ptr<RectangleGrid> mGrid; // null while empty
    // Adding takes away only rectangles that the one added covers, alone or joined, so the bounds only
    // grow.
    RECT mBounds{};
    uint64 mNextOrder = 0;
};

// The smallest rectangle of whole units around the rectangle (edges outwards to whole numbers), held
// within 32 bits.
RECT EnclosingRect(const PMRect& rect);

} // namespace host
