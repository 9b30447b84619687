/*
 * Holds a control view's widget ID, frame, resource ID and its enable, visible and hilite flags,
 * and keeps the window's update region in step when these change. Position and visibility changes
 * invalidate the old box and then the new one, through the placement that host::PlacementOf finds
 * by walking up the parents. Enable and visibility changes are passed down the view tree to the
 * children, and a child whose own flag is off does not pass them on. Resize re-frames each child
 * by its frame binding and refreshes any scroll bars linked to the view's panorama. The coordinate
 * transforms add or subtract the placement's content origin.
 */
#include "sdk/widgets/AbstractControlView.h"

#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/views/PanoramaLinks.h"
#include "runtime/views/WidgetCalls.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/ViewTree.h"
#include "runtime/windows/Window.h"
#include "sdk/widgets/IPanorama.h"

using host::LogWidgetCall;
using host::ViewTree;
using host::Window;

namespace {

// Turns any nonzero value into kTrue, so comparing it with a stored flag works: Enable(2) on an
// enabled view returns early instead of seeing a change.
bool16 AsFlag(bool16 value) {
    return value ? kTrue : kFalse;
}

// The frame of a widget after its parent's size changed by `change`.
PMRect BoundFrame(PMRect frame, FrameBinding binding, const PMPoint& change) {
    // Right binding alone moves the frame with the parent's new right edge; binding both sides
    // stretches it. Example: left 10, right 50, X change +20: with right only the frame becomes
    // 30..70, with left and right it becomes 10..70, and with no right binding it stays 10..50.
    if (binding & kBindRight) {
        frame.Right(frame.Right() + change.X());
        if (!(binding & kBindLeft))
            frame.Left(frame.Left() + change.X());
    }
    if (binding & kBindBottom) {
        frame.Bottom(frame.Bottom() + change.Y());
        if (!(binding & kBindTop))
            frame.Top(frame.Top() + change.Y());
    }
    return frame;
}

PMPoint SizeOf(const PMRect& rect) {
    return {rect.Width(), rect.Height()};
}

// Adds the rectangle (window coordinates), cut to where the view can show, to its window's update region
// when every parent is visible; the view's own flag is the caller's to check.
void InvalidateInWindow(const host::ViewPlacement& placement, const PMRect& rect) {
    // No window, or a hidden parent, means nothing on screen to repaint.
    if (!placement.window || !placement.parentsVisible)
        return;
    const PMRect visible = Intersection(rect, placement.visibleBox);
    if (!visible.IsEmpty())
        placement.window->Invalidate(visible);
}

} // namespace

void AbstractControlView::Init(WidgetID widgetID, const PMRect& frame, RsrcID rsrcID) {
    mWidgetID = widgetID;
    mFrame = frame;
    mRsrcID = rsrcID;
}

void AbstractControlView::Enable(bool16 enable, bool16 invalidate) {
    LogWidgetCall(mWidgetID, "Enable", enable, invalidate);
    // An unchanged flag skips both the repaint and the child notifications.
    if (AsFlag(enable) == mEnabled)
        return;
    mEnabled = AsFlag(enable);
    if (invalidate)
        Invalidate();
    // The children get the view's effective state from the tree, not just its own flag.
    const bool16 enabledNow = ViewTree::EnableState(this);
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsEnableStateChanged(enabledNow, invalidate);
}

void AbstractControlView::Show(bool16 show) {
    LogWidgetCall(mWidgetID, "Show", show);
    ChangeVisibility(AsFlag(show));
}

void AbstractControlView::Hide() {
    LogWidgetCall(mWidgetID, "Hide");
    ChangeVisibility(kFalse);
}

void AbstractControlView::ChangeVisibility(bool16 visible) {
    if (visible == mVisible)
        return;
    // A view that goes leaves its area to be painted by what lies under it.
    InvalidateBox(kTrue);
    mVisible = visible;
    InvalidateBox(kTrue);
    // Children are told the combined state of the whole parent chain, not just this view's flag.
    const bool16 visibleNow = GetVisibleState();
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsVisibleStateChanged(visibleNow);
}

bool16 AbstractControlView::GetVisibleState() const {
    // A view counts as visible only if it and every parent up to the root report visible.
    for (const IControlView* view = this; view; view = ViewTree::ParentOf(view)) {
        if (!view->IsVisible())
            return kFalse;
    }
    return kTrue;
}

void AbstractControlView::ParentsVisibleStateChanged(bool16 visible) {
    // A hidden child has already hidden its subtree, so the parent's change cannot reach anything
    // below it.
    if (!mVisible)
        return;
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsVisibleStateChanged(visible);
}

void AbstractControlView::ParentsEnableStateChanged(bool16 enabled, bool16 invalidate) {
    if (!mEnabled)
        return;
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsEnableStateChanged(enabled, invalidate);
}

void AbstractControlView::SetFrame(const PMRect& frame, bool16 invalidate) {
    if (frame == mFrame)
        return;
    // Only the size is compared; a pure move skips Resize and its child re-framing.
    const bool resized = SizeOf(frame) != SizeOf(mFrame);
    InvalidateBox(invalidate);
    // The origin moves first because Resize measures the new right and bottom from the current
    // left and top. Example: (0,0,100,50) to (10,10,130,60) moves to (10,10,110,60), then Resize
    // sets right to 10+120 and bottom to 10+50.
    mFrame.MoveTo(frame.LeftTop());
    if (resized)
        Resize(SizeOf(frame), invalidate);
    else
        InvalidateBox(invalidate);
}

void AbstractControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate) {
    if (leftTop == mFrame.LeftTop())
        return;
    InvalidateBox(invalidate);
    mFrame.MoveTo(leftTop);
    InvalidateBox(invalidate);
}

void AbstractControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    // Example: a frame 100 by 50 resized to 120 by 40 gives a change of (20,-10), which is what
    // each child's binding receives.
    const PMPoint change = dimensions - SizeOf(mFrame);
    if (change == PMPoint())
        return;
    InvalidateBox(invalidate);
    mFrame.Right(mFrame.Left() + dimensions.X());
    mFrame.Bottom(mFrame.Top() + dimensions.Y());
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->SetFrame(BoundFrame(each->GetFrame(), each->GetFrameBinding(), change), invalidate);
    InvalidateBox(invalidate);
    // The scroll range of the view's panorama changed with its extent.
    host::PanoramaLinks::Update(InterfacePtr<IPanorama>(this).get());
}

void AbstractControlView::InvalidateBox(bool16 invalidate) const {
    // Only the view's own flag is checked here; hidden parents are handled in InvalidateInWindow.
    if (!invalidate || !mVisible)
        return;
    const host::ViewPlacement placement = host::PlacementOf(this);
    InvalidateInWindow(placement, placement.box);
}

// One walk up the parents for the box, the content's origin and the window: a list invalidates a cell
// per changed row.
void AbstractControlView::Invalidate(const PMRect* content) {
    if (!mVisible)
        return;
    const host::ViewPlacement placement = host::PlacementOf(this);
    PMRect rect = content ? *content : placement.box;
    // The given rectangle is in content coordinates, so it is shifted by the content origin into
    // window coordinates; a null rectangle means the whole box.
    if (content)
        rect.MoveRel(placement.contentOrigin.X(), placement.contentOrigin.Y());
    InvalidateInWindow(placement, rect);
}

void AbstractControlView::Validate(const PMRect* content) {
    LogWidgetCall(mWidgetID, content ? "Validate(rect)" : "Validate");
}

void AbstractControlView::Hilite(bool16 invalidate) {
    LogWidgetCall(mWidgetID, "Hilite", invalidate);
    mHilited = kTrue;
}

void AbstractControlView::Unhilite(bool16 invalidate) {
    LogWidgetCall(mWidgetID, "Unhilite", invalidate);
    mHilited = kFalse;
}

void AbstractControlView::ForceRedraw(HRGN region, bool16) {
    // Paints immediately instead of adding to the update region, and only when a window exists and
    // the view and all its parents are visible.
    Window* window = host::PlacementOf(this).window;
    if (!window || !GetVisibleState())
        return;
    window->PaintNow(this,
                     region ? host::RegionArea(region) : host::RectangleList(host::EnclosingRect(GetBBox())));
}

PMRect AbstractControlView::GetBBox() const {
    return host::PlacementOf(this).box;
}

void AbstractControlView::ContentToWindowTransform(PMRect* rect) const {
    // A null pointer is ignored. Window coordinates are content coordinates plus the content
    // origin.
    if (!rect)
        return;
    const PMPoint origin = host::PlacementOf(this).contentOrigin;
    rect->MoveRel(origin.X(), origin.Y());
}

void AbstractControlView::ContentToWindowTransform(PMPoint* point) const {
    if (point)
        *point = *point + host::PlacementOf(this).contentOrigin;
}

// The inverse of ContentToWindowTransform: subtracts the content origin.
void AbstractControlView::WindowToContentTransform(PMRect* rect) const {
    if (!rect)
        return;
    const PMPoint origin = host::PlacementOf(this).contentOrigin;
    rect->MoveRel(-origin.X(), -origin.Y());
}

void AbstractControlView::WindowToContentTransform(PMPoint* point) const {
    if (point)
        *point = *point - host::PlacementOf(this).contentOrigin;
}

IPMUnknown* AbstractControlView::QueryParentFor(PMIID iid) const {
    return ViewTree::QueryParentFor(this, iid);
}
