/*
 * Implements key focus over the current host's window list: reading the holder, giving focus up,
 * and handing focus to a handler. When no host is current, every method does nothing or answers
 * null or false.
 */
#include "runtime/windows/HostKeyFocus.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewGeometry.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEventHandler.h"

namespace host {

namespace {

WindowList* CurrentWindows() {
    Host* current = Host::Current();
    return current ? &current->Desktop().Windows() : nullptr;
}

} // namespace

IEventHandler* HostKeyFocus::GetKeyFocusHolder() const {
    const WindowList* windows = CurrentWindows();
    return windows ? windows->KeyFocus() : nullptr;
}

void HostKeyFocus::GiveUpKeyFocus(bool16) {
    if (WindowList* windows = CurrentWindows())
        windows->GiveUpKeyFocus();
}

bool16 HostKeyFocus::HandKeyFocusTo(IEventHandler* handler, bool16) {
    WindowList* windows = CurrentWindows();
    const InterfacePtr<IControlView> view(handler);
    // A handler can take focus only if it is also a control view placed in a window and it accepts
    // focus. The window list then records it as the holder for that window.
    Window* window = windows && view ? WindowOf(view.get()) : nullptr;
    if (!window || !handler->CanHaveKeyFocus())
        return kFalse;
    windows->HandKeyFocus(*window, handler);
    return kTrue;
}

} // namespace host
