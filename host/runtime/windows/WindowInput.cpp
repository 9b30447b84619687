// The window's input: mouse and keys as the user gives them, handed to the views' handlers.

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/idle/HostClock.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/ViewTree.h"
#include "runtime/windows/Window.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/ICursorProvider.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/ITip.h"

namespace host {

namespace {

// The interface on the view's boss, or on its nearest parent that carries it.
template <class Interface> InterfacePtr<Interface> QueryOnViewOrParent(IControlView* view) {
    if (!view)
        return InterfacePtr<Interface>();
    // The view's own boss is asked first, and only without the interface does the walk go up; the
    // parent's answer already carries the reference that reset takes over.
    InterfacePtr<Interface> found(view);
    if (!found)
        found.reset(static_cast<Interface*>(ViewTree::QueryParentFor(view, Interface::kDefaultIID)));
    return found;
}

Desktop* CurrentDesktop() {
    Host* current = Host::Current();
    // Null when no host is current; the input methods that answer then return false at once.
    return current ? &current->Desktop() : nullptr;
}

bool Handled(bool16 answer) {
    // Any value other than kFalse counts as handled.
    return answer != kFalse;
}

} // namespace

bool Window::PressMouse(const PMPoint& screenPoint, ModifierKeys modifiers, MouseButton button) {
    Desktop* desktop = CurrentDesktop();
    if (!desktop)
        return false;
    PointerState& pointer = desktop->Pointer();
    pointer.SetModifiers(modifiers);
    pointer.SetPosition(screenPoint);
    const InterfacePtr<IEventHandler> handler =
        QueryOnViewOrParent<IEventHandler>(TopmostViewAt(mRoot, screenPoint - mScreenOrigin).get());
    if (button == MouseButton::kRight) {
        // A right press sets no button-down state, tests no double-click and hands no key focus.
        HostEvent event = HostEvent::Mouse(IEvent::kRButtonDn, screenPoint, modifiers);
        return handler && Handled(handler->RButtonDn(&event));
    }
    pointer.SetButtonDown(true);
    // The button is marked down before the double-click test, and the test is made even when no
    // handler will get the event.
    const bool doubleClick = pointer.PressCompletesDoubleClick(Host::Current()->Clock().Now(), screenPoint);
    HostEvent event = HostEvent::Mouse(doubleClick ? IEvent::kLButtonDoubleClick : IEvent::kLButtonDn,
                                       screenPoint, modifiers);
    if (!handler)
        return false;
    // The focus moves before LButtonDn, so the handler already holds it when it hears the press.
    if (handler->CanHaveKeyFocus()) {
        const InterfacePtr<IKeyFocus> keyFocus(Host::Current()->GetHostBoss(kApplicationBoss));
        if (keyFocus)
            keyFocus->HandKeyFocusTo(handler.get(), kTrue);
    }
    return Handled(handler->LButtonDn(&event));
}

void Window::MoveMouse(const PMPoint& screenPoint) {
    if (Desktop* desktop = CurrentDesktop()) {
        desktop->Pointer().SetPosition(screenPoint);
        // The tracked gesture hears the move before the cursor is chosen; without a desktop the
        // cursor is still chosen.
        desktop->Tracking().Move(screenPoint);
    }
    // Reset first, so a point with no provider shows the default cursor, not the previous choice.
    mCursor = CursorSpec();
    const InterfacePtr<ICursorProvider> provider =
        QueryOnViewOrParent<ICursorProvider>(TopmostViewAt(mRoot, screenPoint - mScreenOrigin).get());
    if (provider)
        mCursor = provider->ChooseCursor(screenPoint);
}

bool Window::ReleaseMouse(const PMPoint& screenPoint, ModifierKeys modifiers) {
    Desktop* desktop = CurrentDesktop();
    if (!desktop)
        return false;
    desktop->Pointer().SetModifiers(modifiers);
    desktop->Pointer().SetPosition(screenPoint);
    desktop->Pointer().SetButtonDown(false);
    HostEvent event = HostEvent::Mouse(IEvent::kLButtonUp, screenPoint, modifiers);
    // A tracked gesture takes the release whole: the view under the point gets no LButtonUp, and
    // the answer is true.
    if (desktop->Tracking().IsTracking()) {
        desktop->Tracking().End(&event);
        return true;
    }
    const InterfacePtr<IEventHandler> handler =
        QueryOnViewOrParent<IEventHandler>(TopmostViewAt(mRoot, screenPoint - mScreenOrigin).get());
    return handler && Handled(handler->LButtonUp(&event));
}

bool Window::TurnWheel(const PMPoint& screenPoint, const PMPoint& amounts, ModifierKeys modifiers) {
    Desktop* desktop = CurrentDesktop();
    if (!desktop)
        return false;
    desktop->Pointer().SetModifiers(modifiers);
    desktop->Pointer().SetPosition(screenPoint);
    HostEvent event = HostEvent::Wheel(screenPoint, amounts, modifiers);
    const InterfacePtr<IEventHandler> handler =
        QueryOnViewOrParent<IEventHandler>(TopmostViewAt(mRoot, screenPoint - mScreenOrigin).get());
    return handler && Handled(handler->MouseWheel(&event));
}

bool Window::PressKey(VirtualKey key, ModifierKeys modifiers) {
    Desktop* desktop = CurrentDesktop();
    if (!desktop)
        return false;
    desktop->Pointer().SetModifiers(modifiers);
    HostEvent event = HostEvent::Key(key, modifiers);
    // Escape without a gesture goes to the focus holder like any other key.
    if (key == kVirtualEscapeKey && desktop->Tracking().IsTracking()) {
        desktop->Tracking().Abort(&event);
        return true;
    }
    // The holder comes from the whole window list, so it may be a widget of another window than
    // this one.
    IEventHandler* holder = desktop->Windows().KeyFocus();
    if (!holder)
        return false;
    // Held for the call: the handler may give up the focus, and its widget may go.
    const InterfacePtr<IEventHandler> handler(holder, IEventHandler::kDefaultIID);
    return Handled(handler->KeyDown(&event));
}

PMString Window::TipAt(const PMPoint& screenPoint) {
    const InterfacePtr<ITip> tip =
        QueryOnViewOrParent<ITip>(TopmostViewAt(mRoot, screenPoint - mScreenOrigin).get());
    // Needs no desktop; the tip is asked with the screen point, not the window point.
    return tip ? tip->GetTipText(screenPoint) : PMString();
}

} // namespace host
