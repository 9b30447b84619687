#include "runtime/windows/ViewGeometry.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewTree.h"
#include "sdk/widgets/AbstractControlView.h"
#include "sdk/widgets/IPanorama.h"

namespace host {

namespace {

PMRect MovedTo(PMRect rect, const PMPoint& leftTop) {
    rect.MoveTo(leftTop);
    return rect;
}

// One walk up from the view, whose parent (null for none) the caller found.
ViewPlacement WalkUp(const IControlView* view, const AbstractControlView* parent) {
    ViewPlacement placement;
    // The boxes are cut in the view's local coordinates until its origin in the window is known at the top:
    // there a parent's box lies at its own origin less the view's, the frames' corners from the view up
    // to that parent.
    PMPoint corners;
    PMRect visible = MovedTo(view->GetFrame(), PMPoint());
    const IControlView* top = view;
    for (; parent; top = parent, parent = ViewTree::ParentOf(parent)) {
        corners = corners + top->GetFrame().LeftTop();
        visible = Intersection(visible, MovedTo(parent->GetFrame(), PMPoint() - corners));
        placement.parentsVisible = placement.parentsVisible && parent->IsVisible();
    }
    if (Host* current = Host::Current())
        placement.window = current->Desktop().Windows().Find(top);
    placement.contentOrigin = corners - ScrollOffsetOf(view);
    placement.box = MovedTo(view->GetFrame(), corners);
    placement.visibleBox = visible.IsEmpty() ? kEmptyRect : MovedTo(visible, visible.LeftTop() + corners);
    return placement;
}

} // namespace

ViewPlacement PlacementOf(const IControlView* view) {
    return WalkUp(view, ViewTree::ParentOf(view));
}

ViewPlacement PlacementOf(const AbstractControlView* view) {
    return WalkUp(view, ViewTree::ParentOf(view));
}

PMPoint ScrollOffsetOf(const IControlView* view) {
    const InterfacePtr<IPanorama> panorama(view);
    return panorama ? -panorama->GetScrollOffset_neg() : PMPoint();
}

PMRect BoxOf(const IControlView* view) {
    return PlacementOf(view).box;
}

PMRect VisibleBoxOf(const IControlView* view) {
    return PlacementOf(view).visibleBox;
}

Window* WindowOf(const IControlView* view) {
    return PlacementOf(view).window;
}

InterfacePtr<IControlView> TopmostViewAt(IControlView* view, const PMPoint& windowPoint) {
    // A widget's visible box lies within its parent's, so nothing below a view that misses the point can
    // hit it.
    if (!view->IsVisible() || !VisibleBoxOf(view).PointIn(windowPoint))
        return {};
    const std::vector<InterfacePtr<IControlView>> widgets = ViewTree::ChildrenOf(view);
    for (auto each = widgets.rbegin(); each != widgets.rend(); ++each) {
        if (InterfacePtr<IControlView> found = TopmostViewAt(each->get(), windowPoint))
            return found;
    }
    return InterfacePtr<IControlView>(view, IControlView::kDefaultIID);
}

} // namespace host
