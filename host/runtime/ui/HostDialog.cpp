/*
 * Tracks whether a dialog is open and reports its opening, closing and waiting to the current
 * host's dialog list. The dialog attaches its widget tree when it opens and detaches it when it
 * closes.
 */
#include "runtime/ui/HostDialog.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/views/WidgetTreeAttachment.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

namespace host {

namespace {

DialogList* CurrentDialogs() {
    Host* current = Host::Current();
    return current ? &current->UI().Dialogs() : nullptr;
}

} // namespace

void HostDialog::Open(IPMUnknown*, bool16) {
    // A second Open is ignored, so the list hears of each opening only once.
    if (mOpen)
        return;
    mOpen = true;
    if (DialogList* dialogs = CurrentDialogs())
        dialogs->Opened(this);
    if (const InterfacePtr<IControlView> view{this})
        AttachWidgetTree(view.get());
}

void HostDialog::Close() {
    if (!mOpen)
        return;
    // The flag is cleared first, so a Close reached again from inside the detaching returns at
    // once.
    mOpen = false;
    // The widget tree is detached while the dialog is still alive, before the list may let it go.
    if (const InterfacePtr<IControlView> view{this})
        DetachWidgetTree(view.get());
    // The dialog list lets the dialog go: nothing of this object is touched after it.
    if (DialogList* dialogs = CurrentDialogs())
        dialogs->Closed(this);
}

bool16 HostDialog::IsOpen() const {
    return mOpen ? kTrue : kFalse;
}

int32 HostDialog::WaitForDialog(bool16) {
    if (DialogList* dialogs = CurrentDialogs())
        dialogs->Waited(this);
    // Answers 0 whatever the dialog list did.
    return 0;
}

} // namespace host
