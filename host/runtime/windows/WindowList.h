#pragma once

#include "runtime/windows/Window.h"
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

    // The application's key focus: at most one window's holder. It goes with its window.
    IEventHandler* KeyFocus() const;
    // The window's handler takes the key focus from whichever window holds it.
    void HandKeyFocus(Window& window, IEventHandler* handler);
    void GiveUpKeyFocus();
    // The handler goes: it holds the key focus no longer.
    void ForgetEventHandler(const IEventHandler* handler);

private:
    std::vector<std::unique_ptr<Window>> mWindows;
};

} // namespace host
