#pragma once

#include "runtime/widgets/Window.h"
#include "sdk/base/IDSpaces.h"

#include <memory>
#include <vector>

namespace host {

// The windows of the open panels, in the order they opened.
class WindowList {
public:
    // The root's window, made when it has none.
    Window& Open(IControlView* root);
    void Close(const IControlView* root);

    // Null when the view is no open window's root.
    Window* Find(const IControlView* root) const;
    // The window whose root has the widget ID, or null.
    Window* Find(WidgetID rootID) const;

    // The paint step of every window, in order.
    void PaintAll();

private:
    std::vector<std::unique_ptr<Window>> mWindows;
};

} // namespace host
