#pragma once

#include "runtime/graphics/regions/RectangleList.h"
#include "runtime/windows/HostEvent.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/CursorShape.h"

class IControlView;
class IEventHandler;

namespace host {

class WindowPort;

// The window of an open panel: its root view (the panel's, not held: the panel list holds it and closes
// the window before it lets it go), where it lies on the screen, the update region that waits for the
// next paint, the port it paints into, the event handler that holds the key focus and the mouse cursor.
class Window {
public:
    // Not (0, 0), so that a point not converted between screen and window shows.
    static constexpr PMPoint kDefaultScreenOrigin{200, 100};

    explicit Window(IControlView* root) : mRoot(root) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    IControlView* Root() const { return mRoot; }
    // Where the window's (0, 0) lies on the screen.
    PMPoint ScreenOrigin() const { return mScreenOrigin; }
    void SetScreenOrigin(const PMPoint& origin) { mScreenOrigin = origin; }
    // The port the window paints into, not owned; null (at first): a paint only empties the update region.
    WindowPort* Port() const { return mPort; }
    void SetPort(WindowPort* port) { mPort = port; }

    // Window coordinates, in whole units (the rectangle rounded outwards).
    const RectangleList& UpdateRegion() const { return mUpdateRegion; }
    void Invalidate(const PMRect& rect);

    // The paint step: takes the update region and empties it, then gives each view that is visible and
    // whose visible box meets the region its Draw, with the region cut to that box: parents first,
    // siblings in order. Invalidations made meanwhile wait for the next paint.
    void Paint();
    // Paints the view and its widgets at once where they meet the area, as the paint step does; while the
    // window paints, the area waits in the update region for the next paint instead.
    void PaintNow(const IControlView* view, const RectangleList& area);

    // The handler of a widget of this window that holds the application's key focus, not held; null when
    // the focus is elsewhere or nowhere. The window list moves it (one holder in the application).
    IEventHandler* KeyFocus() const { return mKeyFocus; }

    // The user's input, in screen coordinates with the modifier keys held, as tests and the demo give it.
    // A mouse event goes to the event handler (264) of the topmost visible view under the point (children
    // above their parent, later siblings above earlier ones), or of its nearest parent that has one; a key
    // to the handler that holds the application's key focus. Each answers whether a handler handled it.
    enum class MouseButton { kLeft, kRight };
    // A left press first hands the key focus to the handler when it can have it; two left presses within
    // PointerState's double-click time and distance make the second a double-click (event type 10).
    bool PressMouse(const PMPoint& screenPoint, ModifierKeys modifiers = ModifierKeys::kNone,
                    MouseButton button = MouseButton::kLeft);
    // The mouse moved to the screen point: a tracked gesture hears it first (TrackingLoop); then the view
    // under it chooses the cursor through the cursor provider (9) of its boss or of its nearest parent that
    // has one; the empty cursor (the host's default) when none does.
    void MoveMouse(const PMPoint& screenPoint);
    // The left button goes up: the end of a tracked gesture, else the handler's LButtonUp.
    bool ReleaseMouse(const PMPoint& screenPoint, ModifierKeys modifiers = ModifierKeys::kNone);
    bool TurnWheel(const PMPoint& screenPoint, const PMPoint& amounts,
                   ModifierKeys modifiers = ModifierKeys::kNone);
    // Escape during a tracked gesture aborts it and goes nowhere else.
    bool PressKey(VirtualKey key, ModifierKeys modifiers = ModifierKeys::kNone);
    // What the last MoveMouse chose; the host's default at first.
    const CursorSpec& CurrentCursor() const { return mCursor; }
    // The tip (ITip) of the view under the point or of its nearest parent that has one; empty when none.
    PMString TipAt(const PMPoint& screenPoint);

private:
    friend class WindowList;

    void PaintTree(IControlView* view, const RectangleList& area, const PMRect& clip);

    IControlView* mRoot;
    PMPoint mScreenOrigin = kDefaultScreenOrigin;
    WindowPort* mPort = nullptr;
    RectangleList mUpdateRegion;
    // What the last paint took from the update region. The two trade places at each paint, so that the
    // memory of a region of many rectangles is taken once, not at every paint.
    RectangleList mPaintedArea;
    bool mPainting = false;
    IEventHandler* mKeyFocus = nullptr;
    CursorSpec mCursor;
};

} // namespace host
