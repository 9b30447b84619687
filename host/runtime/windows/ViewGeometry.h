#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/PMRect.h"

class AbstractControlView;
class IControlView;

// Where a view lies in its window; docs/host-ui.md, "Coordinates", draws it.
namespace host {

class Window;

// What one walk up a view's parents tells.
struct ViewPlacement {
    // The open window of the panel that holds the view (or is the view), or null.
    Window* window = nullptr;
    // Whether every parent of the view is visible (the view's own flag does not count).
    bool parentsVisible = true;
    // The window position of the view's content (0, 0): its local (0, 0), where the left-top corners of the
    // frames of the view and its parents added up put it (the panel's own left out), less the scroll
    // offset.
    PMPoint contentOrigin;
    // The frame in window coordinates: at the local (0, 0).
    PMRect box;
    // The box cut by the boxes of every parent: where the view can show. Empty (all zero) when nothing is
    // left.
    PMRect visibleBox;
};

ViewPlacement PlacementOf(const IControlView* view);
// The same for the host's base, whose walk up casts nothing: the views' own calls, invalidating a cell
// among them, take this one.
ViewPlacement PlacementOf(const AbstractControlView* view);

// The positive scroll offset of the panorama (1554) on the view's boss; (0, 0) without one.
PMPoint ScrollOffsetOf(const IControlView* view);
PMRect BoxOf(const IControlView* view);
PMRect VisibleBoxOf(const IControlView* view);
Window* WindowOf(const IControlView* view);
// The topmost visible view at the window point, among the view and those below it: a widget lies above
// its parent and a later sibling above an earlier one. Null when the point is outside the view's visible
// box (PMRect::PointIn: left and top edges in, right and bottom out) or the view is hidden.
InterfacePtr<IControlView> TopmostViewAt(IControlView* view, const PMPoint& windowPoint);

} // namespace host
