/*
 * Shows or hides a view tree and runs auto-attach or auto-detach over it through
 * ViewTree::ForEach, attaching the root's observer last and detaching it first.
 */
#include "runtime/views/WidgetTreeAttachment.h"

#include "runtime/windows/ViewTree.h"
#include "sdk/observer/IObserver.h"

namespace host {

void AttachWidgetTree(IControlView* root) {
    root->Show();
    ViewTree::ForEach(root, [](IControlView* view) { view->DoAutoAttach(); });
    // A root without an observer is allowed; then only its widgets are attached.
    if (const InterfacePtr<IObserver> observer{root})
        observer->AutoAttach();
}

void DetachWidgetTree(IControlView* root) {
    if (const InterfacePtr<IObserver> observer{root})
        observer->AutoDetach();
    ViewTree::ForEach(root, [](IControlView* view) { view->DoAutoDetach(); });
    root->Hide();
}

} // namespace host
