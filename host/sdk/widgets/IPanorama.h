#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/WindowSystemTypes.h"

// Which edge of a view's visible area ScrollViewEdgeTo puts at the point, per axis; 0 leaves the axis.
struct EdgeSpec {
    int32 horizontal = 0;
    int32 vertical = 0;
};
inline constexpr int32 kEdgeLeft = 1;
inline constexpr int32 kEdgeRight = 2;
inline constexpr int32 kEdgeTop = 4;
inline constexpr int32 kEdgeBottom = 8;

// Interface 1554: holds the scroll offset of the view on its boss and moves the view's contents. The
// offset is kept negated: (-x, -y) when the view shows its contents from (x, y). The scroll range on an
// axis is the bounds' extent less the view's, never below 0.
//
// The flag and region arguments are the host's redraw options; the stand-in invalidates the whole view
// whatever they say.
class IPanorama : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1554};

    // The area that can be scrolled through, in content coordinates.
    virtual PMRect GetBounds() const = 0;
    // One line and one page on each axis.
    virtual void GetPanoramaDelta(PMPoint& oDelta) const = 0;
    virtual void GetPanoramaDeltaMultiple(PMPoint& oDelta) const = 0;
    // Scrolls by the positive delta, on each axis never beyond the range and never against the delta's
    // direction; answers the delta it scrolled.
    virtual PMPoint ScrollBy(const PMPoint& delta, int16 flag, HRGN region) = 0;
    // The step to scroll by while the mouse is dragged at the point (content coordinates).
    virtual PMPoint GetAutoScrollDelta(const PMPoint& point) const = 0;
    // Scrolls so that the edges named (left or right, top or bottom of the visible area) lie at the point
    // (content coordinates), within the range.
    virtual void ScrollViewEdgeTo(const EdgeSpec& edges, const PMPoint& point, int16 flag) = 0;
    virtual PMPoint GetScrollOffset_neg() const = 0;
    // Scrolls to the negated offset, as it is (beyond the range too); answers the negated offset it now
    // has. A new offset invalidates the view and updates the scroll bars coupled with the panorama; the
    // offset it has already changes nothing.
    virtual PMPoint ScrollTo_neg(const PMPoint& offsetNeg, int16 flag, HRGN region) = 0;
};
