#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/PMRect.h"

class IControlView;

// Where a view lies in its window; docs/architecture.md, "Coordinates", draws it.
namespace host {

class Window;

// The window position of the view's local (0, 0): the left-top corners of the frames of the view and its
// parents added up, the panel's own left out.
PMPoint LocalOriginInWindow(const IControlView* view);
// The positive scroll offset of the panorama (1554) on the view's boss; (0, 0) without one.
PMPoint ScrollOffsetOf(const IControlView* view);
// The window position of the view's content (0, 0).
PMPoint ContentOriginInWindow(const IControlView* view);
// The frame in window coordinates.
PMRect BoxOf(const IControlView* view);
// The box cut by the boxes of every parent: where the view can show. Empty (all zero) when nothing is
// left.
PMRect VisibleBoxOf(const IControlView* view);
// The open window of the panel that holds the view (or is the view), or null.
Window* WindowOf(const IControlView* view);
// Whether every parent of the view is visible (the view's own flag does not count).
bool ParentsVisible(const IControlView* view);
// The topmost visible view at the window point, among the view and those below it: a widget lies above
// its parent and a later sibling above an earlier one. Null when the point is outside the view's visible
// box (PMRect::PointIn: left and top edges in, right and bottom out) or the view is hidden.
InterfacePtr<IControlView> TopmostViewAt(IControlView* view, const PMPoint& windowPoint);

} // namespace host
