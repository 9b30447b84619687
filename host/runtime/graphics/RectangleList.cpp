/*
 * Keeps an area of whole window units as a short list of rectangles and answers questions about
 * it. Add drops empty input and skips a rectangle that is already covered. It then removes the
 * rectangles it covers and merges it with one it joins, re-adding the merged result so merges can
 * chain. Bounds, Meets and Within only read the list. EnclosingRect turns real-valued rectangles
 * into the RECTs the list holds.
 */
#include "runtime/graphics/RectangleList.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Same left and right edges with vertical spans that overlap or touch: for example 0..10 by
    // 0..5 and 0..10 by 5..8 join into 0..10 by 0..8.
    const bool column = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
    const bool row = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
    return column || row;
}

int32 Edge(PMReal value) {
    constexpr PMReal kLowest = std::numeric_limits<int32>::min();
    constexpr PMReal kHighest = std::numeric_limits<int32>::max();
    // Clamped before the cast, since converting a floating value outside int32's range is
    // undefined; 3e9 becomes 2147483647.
    return static_cast<int32>(std::clamp(value, kLowest, kHighest));
}

} // namespace

void RectangleList::Add(const RECT& rect) {
    if (HasNoArea(rect))
        return;
    if (std::any_of(mRectangles.begin(), mRectangles.end(),
                    [&](const RECT& each) { return Covers(each, rect); }))
        return;
    // The new rectangle is not yet in the list, so only other rectangles are removed here.
    std::erase_if(mRectangles, [&](const RECT& each) { return Covers(rect, each); });
    auto partner = std::find_if(mRectangles.begin(), mRectangles.end(),
                                [&](const RECT& each) { return Joinable(each, rect); });
    if (partner == mRectangles.end()) {
        mRectangles.push_back(rect);
        return;
    }
    // The joined rectangle may now cover or join others, so it goes through Add again; each round
    // erases one list entry, so the recursion is bounded by the list's size.
    const RECT joined = Around(*partner, rect);
    mRectangles.erase(partner);
    Add(joined);
}

RECT RectangleList::Bounds() const {
    if (mRectangles.empty())
        return RECT{};
    // Starts from the first rectangle rather than RECT{}, so the origin is not pulled into the
    // bounds.
    RECT bounds = mRectangles.front();
    for (const RECT& each : mRectangles)
        bounds = Around(bounds, each);
    return bounds;
}

bool RectangleList::Meets(const RECT& rect) const {
    return std::any_of(mRectangles.begin(), mRectangles.end(),
                       [&](const RECT& each) { return !HasNoArea(Common(each, rect)); });
}

RectangleList RectangleList::Within(const RECT& box) const {
    RectangleList inside;
    for (const RECT& each : mRectangles) {
        const RECT common = Common(each, box);
        // Pieces are pushed directly rather than through Add, so they are neither merged nor
        // checked for covering.
        if (!HasNoArea(common))
            inside.mRectangles.push_back(common);
    }
    return inside;
}

RECT EnclosingRect(const PMRect& rect) {
    // Left and top round down and right and bottom round up, so the result contains the input;
    // 1.2..3.4 becomes 1..4.
    return RECT{Edge(std::floor(rect.Left())), Edge(std::floor(rect.Top())), Edge(std::ceil(rect.Right())),
                Edge(std::ceil(rect.Bottom()))};
}

} // namespace host
