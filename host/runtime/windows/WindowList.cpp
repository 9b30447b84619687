/*
 * Keeps the open windows in opening order, one per root, and owns each, so closing a root destroys
 * its window. The key focus lives in the windows' own fields. The list keeps at most one of them
 * set by clearing every window before handing it, so finding it is a walk to the first window that
 * holds one.
 */
#include "runtime/windows/WindowList.h"

#include "sdk/widgets/IControlView.h"

#include <algorithm>

namespace host {

Window& WindowList::Open(IControlView* root) {
    // Opening a root twice returns its existing window.
    if (Window* open = Find(root))
        return *open;
    return *mWindows.emplace_back(std::make_unique<Window>(root));
}

void WindowList::Close(const IControlView* root) {
    std::erase_if(mWindows, [&](const std::unique_ptr<Window>& each) { return each->Root() == root; });
}

Window* WindowList::Find(const IControlView* root) const {
    auto found = std::find_if(mWindows.begin(), mWindows.end(),
                              [&](const std::unique_ptr<Window>& each) { return each->Root() == root; });
    return found == mWindows.end() ? nullptr : found->get();
}

Window* WindowList::Find(WidgetID rootID) const {
    auto found = std::find_if(mWindows.begin(), mWindows.end(), [&](const std::unique_ptr<Window>& each) {
        return each->Root()->GetWidgetID() == rootID;
    });
    return found == mWindows.end() ? nullptr : found->get();
}

void WindowList::PaintAll() {
    std::vector<const IControlView*> roots;
    for (const std::unique_ptr<Window>& each : mWindows)
        roots.push_back(each->Root());
    // A window that a paint closes is not painted any more.
    for (const IControlView* each : roots) {
        // Looking the root up again, rather than keeping Window pointers, avoids touching a Window
        // that an earlier paint closed and erase_if destroyed.
        if (Window* window = Find(each))
            window->Paint();
    }
}

IEventHandler* WindowList::KeyFocus() const {
    for (const std::unique_ptr<Window>& each : mWindows) {
        if (each->mKeyFocus)
            return each->mKeyFocus;
    }
    return nullptr;
}

void WindowList::HandKeyFocus(Window& window, IEventHandler* handler) {
    GiveUpKeyFocus();
    window.mKeyFocus = handler;
}

void WindowList::GiveUpKeyFocus() {
    for (const std::unique_ptr<Window>& each : mWindows)
        each->mKeyFocus = nullptr;
}

void WindowList::ForgetEventHandler(const IEventHandler* handler) {
    // Nothing changes when another handler holds the focus.
    if (KeyFocus() == handler)
        GiveUpKeyFocus();
}

} // namespace host
