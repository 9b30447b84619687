/*
 * Derives window coordinates from the view tree. A view's window origin is the sum of the frame
 * corners of the view and of each ancestor below the root; for content, a panorama's scroll offset
 * is subtracted. The visible box builds on this and is cut by every ancestor's box. Hit testing
 * also builds on it and returns the deepest visible view under a point.
 */
#include "runtime/widgets/ViewGeometry.h"

#include "runtime/Host.h"
#include "runtime/widgets/UserInterface.h"
#include "runtime/widgets/ViewTree.h"
#include "sdk/widgets/IPanorama.h"

namespace host {

PMPoint LocalOriginInWindow(const IControlView* view) {
    // For a child at (10, 5) holding a widget at (3, 4), the widget's origin is (13, 9); the
    // root's frame is never added, so the root sits at (0, 0).
    PMPoint origin;
    for (const IControlView* parent = ViewTree::ParentOf(view); parent;
         view = parent, parent = ViewTree::ParentOf(view))
        origin = origin + view->GetFrame().LeftTop();
    return origin;
}

PMPoint ScrollOffsetOf(const IControlView* view) {
    const InterfacePtr<IPanorama> panorama(view);
    // The value from GetScrollOffset_neg is negated, and a view without IPanorama has no offset.
    return panorama ? -panorama->GetScrollOffset_neg() : PMPoint();
}

// With origin (13, 9) and scroll offset (0, 20), content point (0, 0) lies at (13, -11) in the
// window.
PMPoint ContentOriginInWindow(const IControlView* view) {
    return LocalOriginInWindow(view) - ScrollOffsetOf(view);
}

PMRect BoxOf(const IControlView* view) {
    PMRect box = view->GetFrame();
    // The frame keeps its size and is moved to its window origin, so the root's box starts at (0,
    // 0).
    box.MoveTo(LocalOriginInWindow(view));
    return box;
}

PMRect VisibleBoxOf(const IControlView* view) {
    PMRect visible = BoxOf(view);
    // Each ancestor's box, not its scrolled content, cuts the view.
    for (const IControlView* parent = ViewTree::ParentOf(view); parent; parent = ViewTree::ParentOf(parent))
        visible = Intersection(visible, BoxOf(parent));
    return visible;
}

Window* WindowOf(const IControlView* view) {
    Host* current = Host::Current();
    // The window is looked up by the tree's root view. The result is null without a current host
    // or when no window has that root.
    return current ? current->UI().Windows().Find(ViewTree::RootOf(view)) : nullptr;
}

bool ParentsVisible(const IControlView* view) {
    for (const IControlView* parent = ViewTree::ParentOf(view); parent; parent = ViewTree::ParentOf(parent)) {
        if (!parent->IsVisible())
            return false;
    }
    return true;
}

InterfacePtr<IControlView> TopmostViewAt(IControlView* view, const PMPoint& windowPoint) {
    // A widget's visible box lies within its parent's, so nothing below a view that misses the point can
    // hit it.
    if (!view->IsVisible() || !VisibleBoxOf(view).PointIn(windowPoint))
        return {};
    const std::vector<InterfacePtr<IControlView>> widgets = ViewTree::ChildrenOf(view);
    // Children are tried last to first, so where siblings overlap, the later-listed one wins.
    for (auto each = widgets.rbegin(); each != widgets.rend(); ++each) {
        if (InterfacePtr<IControlView> found = TopmostViewAt(each->get(), windowPoint))
            return found;
    }
    // When no child lies under the point, the view itself is the hit. It is queried anew as
    // IControlView, so the caller gets its own reference.
    return InterfacePtr<IControlView>(view, IControlView::kDefaultIID);
}

} // namespace host
