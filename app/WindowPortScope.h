#pragma once

#include "runtime/windows/Window.h"

// The window paints into the port until the scope ends, and then into what it painted into before.
class WindowPortScope {
public:
    WindowPortScope(host::Window& window, host::WindowPort& port)
        : mWindow(window), mPrevious(window.Port()) {
        mWindow.SetPort(&port);
    }
    ~WindowPortScope() { mWindow.SetPort(mPrevious); }
    WindowPortScope(const WindowPortScope&) = delete;
    WindowPortScope& operator=(const WindowPortScope&) = delete;

private:
    host::Window& mWindow;
    host::WindowPort* mPrevious;
};
