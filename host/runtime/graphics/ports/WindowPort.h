#pragma once

#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"

class IViewPort;

namespace host {

// What a window paints into, chosen by the test or the demo host (Window::SetPort). Before each view's
// Draw the paint step places the port for that view: the view draws in its content coordinates, which the
// port maps to window coordinates by adding contentOrigin, and only inside clip (window coordinates, a
// live region for the time of that Draw) does its drawing count.
class WindowPort {
public:
    virtual IViewPort* ViewPort() = 0;
    virtual void PlaceView(const PMPoint& contentOrigin, HRGN clip) = 0;

protected:
    ~WindowPort() = default;
};

} // namespace host
