/*
 * Moves a window-relative rectangle to screen coordinates by the window's screen origin; without a
 * window the rectangle is returned as given.
 */
#include "sdk/widgets/DVHostedWidgetView.h"

#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"

PMRect DVHostedWidgetView::WindowToGlobal(const PMRect& windowRect) const {
    PMRect global = windowRect;
    if (const host::Window* window = host::WindowOf(this))
        global.MoveRel(window->ScreenOrigin().X(), window->ScreenOrigin().Y());
    return global;
}
