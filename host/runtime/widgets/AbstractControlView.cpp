/*
 * Gives the abstract control view its enable, visibility and geometry behaviour. Enable, Show and
 * Hide log the call, store the view's own flag and pass the combined state down to the children. A
 * child forwards it further only while its own flag is set, so a widget hidden or disabled on its
 * own stops the notice there. The combined state joins the view's flag with every parent's flag. A
 * resize sets each child's frame anew according to its frame binding.
 */
#include "sdk/widgets/AbstractControlView.h"

#include "runtime/widgets/ViewTree.h"
#include "runtime/widgets/WidgetCalls.h"

using host::CallArgument;
using host::LogWidgetCall;
using host::ViewTree;

namespace {

// Maps any nonzero bool16 to kTrue, so a value such as 2 compares equal to a stored kTrue.
bool16 AsFlag(bool16 value) {
    return value ? kTrue : kFalse;
}

// Whether the view and every parent are enabled.
bool16 GetEnableState(const IControlView* view) {
    // The walk starts at the view itself, and a null view yields kTrue.
    for (; view; view = ViewTree::ParentOf(view)) {
        if (!view->IsEnabled())
            return kFalse;
    }
    return kTrue;
}

// The frame of a widget after its parent's size changed by `change`.
PMRect BoundFrame(PMRect frame, FrameBinding binding, const PMPoint& change) {
    // A right binding moves the right edge by the width change. Without a left binding the left
    // edge follows, so the widget slides; with both bindings it stretches. For a frame from 10 to
    // 50 and a change of 20, right alone gives 30 to 70, and left with right gives 10 to 70.
    // Without a right binding the horizontal edges stay. The vertical edges follow the same rules.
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

} // namespace

void AbstractControlView::Init(WidgetID widgetID, const PMRect& frame, RsrcID rsrcID) {
    mWidgetID = widgetID;
    mFrame = frame;
    mRsrcID = rsrcID;
}

void AbstractControlView::Enable(bool16 enable, bool16 invalidate) {
    LogWidgetCall(mWidgetID, "Enable(" + CallArgument(enable) + ", " + CallArgument(invalidate) + ")");
    // An unchanged flag returns early, so children are not notified again.
    if (AsFlag(enable) == mEnabled)
        return;
    mEnabled = AsFlag(enable);
    // Children get the combined state, not the new flag: a view enabled under a disabled parent
    // still passes kFalse.
    const bool16 enabledNow = GetEnableState(this);
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsEnableStateChanged(enabledNow, invalidate);
}

void AbstractControlView::Show(bool16 show) {
    LogWidgetCall(mWidgetID, "Show(" + CallArgument(show) + ")");
    ChangeVisibility(AsFlag(show));
}

void AbstractControlView::Hide() {
    LogWidgetCall(mWidgetID, "Hide()");
    ChangeVisibility(kFalse);
}

void AbstractControlView::ChangeVisibility(bool16 visible) {
    // As with Enable, the children get the combined visibility rather than the view's own flag.
    if (visible == mVisible)
        return;
    mVisible = visible;
    const bool16 visibleNow = GetVisibleState();
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->ParentsVisibleStateChanged(visibleNow);
}

bool16 AbstractControlView::GetVisibleState() const {
    for (const IControlView* view = this; view; view = ViewTree::ParentOf(view)) {
        if (!view->IsVisible())
            return kFalse;
    }
    return kTrue;
}

void AbstractControlView::ParentsVisibleStateChanged(bool16 visible) {
    // A hidden view keeps the change to itself, because its subtree stays invisible either way.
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
    // The position is set first and a size change goes through Resize, so only a real resize
    // reframes the children. A pure move leaves their frames as they were.
    const bool resized = SizeOf(frame) != SizeOf(mFrame);
    mFrame.MoveTo(frame.LeftTop());
    if (resized)
        Resize(SizeOf(frame), invalidate);
}

// The invalidate flag is ignored; only the left-top changes, and the size is kept.
void AbstractControlView::MoveTo(const PMPoint& leftTop, bool16) {
    if (leftTop == mFrame.LeftTop())
        return;
    mFrame.MoveTo(leftTop);
}

void AbstractControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    // The change is the new size minus the old one. For example, 100x40 to 120x40 gives (20, 0).
    // The left-top stays fixed, and each child is reframed by that change.
    const PMPoint change = dimensions - SizeOf(mFrame);
    if (change == PMPoint())
        return;
    mFrame.Right(mFrame.Left() + dimensions.X());
    mFrame.Bottom(mFrame.Top() + dimensions.Y());
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(this))
        each->SetFrame(BoundFrame(each->GetFrame(), each->GetFrameBinding(), change), invalidate);
}

IPMUnknown* AbstractControlView::QueryParentFor(PMIID iid) const {
    return ViewTree::QueryParentFor(this, iid);
}
