/*
 * Adding only notes a rectangle and widens the bounds; any read goes through Joined, which runs
 * Join on each noted rectangle in the order it came. Join looks only at rectangles that touch the
 * new one. It drops the new rectangle if one covers it, removes those it covers, and merges it
 * with the earliest joinable one, repeating with the merged result. The Area is shared between
 * copies and copied by OwnArea before a change. Within builds a fresh list through Append, which
 * bypasses joining, and Rectangles sorts entries by their order.
 */
#include "runtime/graphics/regions/RectangleList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace host {

namespace {

bool HasNoArea(const RECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

RECT Common(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

RECT Around(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Whether the two make one rectangle together.
bool Joinable(const RECT& a, const RECT& b) {
    // Same left and right edges with the vertical spans touching or overlapping, so the union adds
    // no area: {0,0,10,6} and {0,4,10,10} make {0,0,10,10}.
    const bool column = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
    const bool row = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
    return column || row;
}

// The entries' rectangles in the list's order.
std::vector<RECT> InOrder(std::vector<RectangleGrid::Entry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const RectangleGrid::Entry& a, const RectangleGrid::Entry& b) { return a.order < b.order; });
    std::vector<RECT> rectangles;
    rectangles.reserve(entries.size());
    for (const RectangleGrid::Entry& each : entries)
        rectangles.push_back(each.rect);
    return rectangles;
}

int32 Edge(PMReal value) {
    constexpr PMReal kLowest = std::numeric_limits<int32>::min();
    constexpr PMReal kHighest = std::numeric_limits<int32>::max();
    // Clamped before the cast, so an edge beyond 32 bits lands on the nearest limit, as 3e9
    // becomes 2147483647.
    return static_cast<int32>(std::clamp(value, kLowest, kHighest));
}

// Adds the rectangle to the grid as the list's documented adding does, the orders counted from the next.
void Join(RectangleGrid& grid, uint64& nextOrder, const RECT& rect) {
    RECT adding = rect;
    for (;;) {
        bool covered = false;
        // Removals wait until the walk ends, because the grid must not change while
        // ForEachTouching visits it.
        std::vector<uint32> coveredByIt;
        std::optional<uint32> partner;
        RectangleGrid::Entry earliest{};
        grid.ForEachTouching(adding, [&](uint32 slot, const RectangleGrid::Entry& each) {
            if (Covers(each.rect, adding)) {
                covered = true;
            } else if (Covers(adding, each.rect)) {
                coveredByIt.push_back(slot);
            } else if (Joinable(each.rect, adding) && (!partner || each.order < earliest.order)) {
                partner = slot;
                earliest = each;
            }
        });
        // A covered rectangle changes nothing, so it returns before any removal.
        if (covered)
            return;
        for (uint32 slot : coveredByIt)
            grid.Remove(slot);
        if (!partner) {
            // A merged rectangle takes a new order here, so it moves to the end of the list.
            grid.Insert({nextOrder++, adding});
            return;
        }
        grid.Remove(*partner);
        // The merged rectangle may now join or cover others, so the loop searches again. For
        // example, {0,0,10,5} meets {0,5,10,10}; both go, and {0,0,10,10} is tried anew.
        adding = Around(earliest.rect, adding);
    }
}

} // namespace

void RectangleList::Add(const RECT& rect) {
    if (HasNoArea(rect))
        return;
    mBounds = IsEmpty() ? rect : Around(mBounds, rect);
    OwnArea().noted.push_back(rect);
}

void RectangleList::Clear() {
    // Only when no copy shares the area are the grid and vector emptied in place, keeping their
    // memory; otherwise this list just lets go of its share.
    if (mArea && mArea.use_count() == 1) {
        mArea->grid.Clear();
        mArea->noted.clear();
        mArea->nextOrder = 0;
    } else {
        mArea.reset();
    }
    mBounds = RECT{};
}

std::vector<RECT> RectangleList::Rectangles() const {
    std::vector<RectangleGrid::Entry> entries;
    if (mArea) {
        const RectangleGrid& grid = Joined();
        entries.reserve(grid.Count());
        grid.ForEach([&](uint32, const RectangleGrid::Entry& each) { entries.push_back(each); });
    }
    return InOrder(std::move(entries));
}

bool RectangleList::Meets(const RECT& rect) const {
    bool meets = false;
    if (mArea && !HasNoArea(rect)) {
        Joined().ForEachTouching(rect, [&](uint32, const RectangleGrid::Entry& each) {
            // The grid also reports rectangles that only share an edge, so the overlap must have
            // area: {0,0,5,5} against {5,0,10,5} gives {5,0,5,5}, which has none.
            meets = meets || !HasNoArea(Common(each.rect, rect));
        });
    }
    return meets;
}

RectangleList RectangleList::Within(const RECT& box) const {
    // A box around the whole area answers a copy that shares the area, with no search.
    if (Covers(box, mBounds))
        return *this;
    std::vector<RectangleGrid::Entry> cut;
    if (mArea && !HasNoArea(box)) {
        Joined().ForEachTouching(box, [&](uint32, const RectangleGrid::Entry& each) {
            if (!HasNoArea(Common(each.rect, box)))
                cut.push_back({each.order, Common(each.rect, box)});
        });
    }
    RectangleList inside;
    for (const RECT& each : InOrder(std::move(cut)))
        inside.Append(each);
    return inside;
}

const RectangleGrid& RectangleList::Joined() const {
    // Precondition: mArea is not null, which each caller checks. Clearing noted afterwards makes
    // later reads of any sharing copy skip the joining.
    Area& area = *mArea;
    for (const RECT& each : area.noted)
        Join(area.grid, area.nextOrder, each);
    area.noted.clear();
    return area.grid;
}

RectangleList::Area& RectangleList::OwnArea() {
    if (!mArea)
        mArea = std::make_shared<Area>();
    else if (mArea.use_count() > 1)
        mArea = std::make_shared<Area>(*mArea);
    return *mArea;
}

void RectangleList::Append(const RECT& rect) {
    mBounds = IsEmpty() ? rect : Around(mBounds, rect);
    Area& area = OwnArea();
    area.grid.Insert({area.nextOrder++, rect});
}

RECT EnclosingRect(const PMRect& rect) {
    // Left and top go down, right and bottom go up: {0.5,1.2,3.1,4.0} becomes {0,1,4,4}.
    return RECT{Edge(std::floor(rect.Left())), Edge(std::floor(rect.Top())), Edge(std::ceil(rect.Right())),
                Edge(std::ceil(rect.Bottom()))};
}

} // namespace host
