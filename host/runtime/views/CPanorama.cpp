/*
 * Keeps a scroll position that is stored negated in mScrollOffsetNeg. ScrollBy and
 * ScrollViewEdgeTo work on the positive offset, keep it within the scroll range, and hand the
 * negated result to ScrollTo_neg. ScrollTo_neg stores it, invalidates the boss's view and
 * refreshes the linked scroll bars through PanoramaLinks. The bounds are the view's extent from
 * the origin.
 */
#include "sdk/widgets/CPanorama.h"

#include "runtime/views/PanoramaLinks.h"
#include "runtime/views/ScrollRange.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <algorithm>

using host::ScrollRangeOf;
using host::ViewExtentOf;

namespace {

// The offset on one axis after a scroll by delta: within 0..range, but never against the delta's
// direction (an offset beyond the range stays until a scroll back).
PMReal ScrolledOffset(PMReal offset, PMReal delta, PMReal range) {
    // Example: offset 30 with range 20 and delta +5 gives max(30, min(35,20)) = 30, so the offset
    // stays; a delta of -5 gives min(30, max(25,0)) = 25.
    if (delta > 0)
        return std::max(offset, std::min(offset + delta, range));
    if (delta < 0)
        return std::min(offset, std::max(offset + delta, 0.0));
    return offset;
}

// The offset that puts the named edge of a visible area of the extent at the position.
PMReal EdgeOffset(int32 edge, int32 nearEdge, int32 farEdge, PMReal position, PMReal extent, PMReal offset,
                  PMReal range) {
    // Example: the far edge with position 300, extent 100 and range 250 gives offset 200. An edge
    // matching neither keeps the current offset.
    if (edge == nearEdge)
        return std::clamp(position, 0.0, range);
    if (edge == farEdge)
        return std::clamp(position - extent, 0.0, range);
    return offset;
}

} // namespace

CPanorama::CPanorama(IPMUnknown* boss, int32) : HostImplementation(boss) {}

PMRect CPanorama::GetBounds() const {
    const PMPoint extent = ViewExtentOf(GetBoss());
    return PMRect(0, 0, extent.X(), extent.Y());
}

void CPanorama::GetPanoramaDelta(PMPoint& oDelta) const {
    oDelta = PMPoint(kLineStep, kLineStep);
}

void CPanorama::GetPanoramaDeltaMultiple(PMPoint& oDelta) const {
    const InterfacePtr<IControlView> view(GetBoss());
    // A page step is the view's whole extent; without a view it falls back to a line step.
    oDelta = view ? ViewExtentOf(GetBoss()) : PMPoint(kLineStep, kLineStep);
}

PMPoint CPanorama::ScrollBy(const PMPoint& delta, int16 flag, HRGN region) {
    const PMPoint range = ScrollRangeOf(this);
    const PMPoint offset = -mScrollOffsetNeg;
    const PMPoint scrolled(ScrolledOffset(offset.X(), delta.X(), range.X()),
                           ScrolledOffset(offset.Y(), delta.Y(), range.Y()));
    ScrollTo_neg(-scrolled, flag, region);
    // Returns the distance actually scrolled, which is smaller than the delta, or zero, at the
    // ends of the range.
    return scrolled - offset;
}

PMPoint CPanorama::GetAutoScrollDelta(const PMPoint&) const {
    return PMPoint();
}

void CPanorama::ScrollViewEdgeTo(const EdgeSpec& edges, const PMPoint& point, int16 flag) {
    const PMPoint range = ScrollRangeOf(this);
    const PMPoint extent = ViewExtentOf(GetBoss());
    const PMPoint offset = -mScrollOffsetNeg;
    const PMPoint target(
        EdgeOffset(edges.horizontal, kEdgeLeft, kEdgeRight, point.X(), extent.X(), offset.X(), range.X()),
        EdgeOffset(edges.vertical, kEdgeTop, kEdgeBottom, point.Y(), extent.Y(), offset.Y(), range.Y()));
    ScrollTo_neg(-target, flag, nullptr);
}

PMPoint CPanorama::ScrollTo_neg(const PMPoint& offsetNeg, int16, HRGN) {
    // An unchanged offset skips the invalidation and the link update.
    if (offsetNeg == mScrollOffsetNeg)
        return mScrollOffsetNeg;
    mScrollOffsetNeg = offsetNeg;
    if (const InterfacePtr<IControlView> view{GetBoss()})
        view->Invalidate();
    host::PanoramaLinks::Update(this);
    return mScrollOffsetNeg;
}
