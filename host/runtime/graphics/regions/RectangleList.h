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
// Adding only notes the rectangle: the rectangles noted are joined, in the order they came, when the list
// is first read after them (Count, Rectangles, Meets, Within a box that cuts it), so invalidating many
// cells costs a search each only if a paint reads the cells, as a port that clips to them does. What is
// read is what adding at once would have made. Copies share the rectangles, joined or noted, until one of
// them changes, so handing an area on (to a region, to view after view) costs nothing; reading any copy
// joins them for all. Like the rest of the host's windows, a list and its copies are used from one
// thread at a time.
//
// Only the rectangles that touch the one joined or asked about are looked at (RectangleGrid), so an area
// of many scattered cells grows by each at about the same cost.
class RectangleList {
public:
    RectangleList() = default;
    explicit RectangleList(const RECT& rect) { Add(rect); }

    // An empty rectangle (no width or no height) adds nothing.
    void Add(const RECT& rect);
    // Keeps the memory of rectangles that no copy shares, so that a list emptied and filled again
    // (a window's update region at every paint) takes none anew.
    void Clear();

    bool IsEmpty() const { return mBounds == RECT{}; }
    std::size_t Count() const { return mArea ? Joined().Count() : 0; }
    // In the list's order.
    std::vector<RECT> Rectangles() const;
    // The smallest rectangle around the area; all zero when it is empty.
    RECT Bounds() const { return mBounds; }
    // Whether the rectangle shares any area with it (touching edges share none).
    bool Meets(const RECT& rect) const;
    // The part of the area inside the box: each rectangle cut to it, in the list's order, none joined.
    RectangleList Within(const RECT& box) const;

private:
    // The rectangles joined, filed by place, and those noted since, waiting to be joined.
    struct Area {
        RectangleGrid grid;
        std::vector<RECT> noted;
        uint64 nextOrder = 0;
    };

    // The grid with every noted rectangle joined. Joining changes no answer, so every copy that shares
    // the area may join it.
    const RectangleGrid& Joined() const;
    // The list's own area, copied first while another list shares it.
    Area& OwnArea();
    // The rectangle goes to the end of the list as it is.
    void Append(const RECT& rect);

    std::shared_ptr<Area> mArea; // null until a rectangle is added
    // Adding takes away only rectangles that the one added covers, alone or joined, so the bounds are those
    // of every rectangle added, known before any is joined; a rectangle has area, so only an empty list
    // has bounds all zero.
    RECT mBounds{};
};

// The smallest rectangle of whole units around the rectangle (edges outwards to whole numbers), held
// within 32 bits.
RECT EnclosingRect(const PMRect& rect);

} // namespace host
