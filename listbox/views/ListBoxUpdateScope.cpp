/*
 * Pairs BeginUpdate in the constructor with EndUpdate in the destructor, both skipped for a null
 * controller; the pending-error check runs before BeginUpdate, and EndUpdate runs inside an
 * SCFailGuard.
 */
#include "listbox/views/ListBoxUpdateScope.h"

#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "listbox/ISCListBoxController.h"

ListBoxUpdateScope::ListBoxUpdateScope(ISCListBoxController* iControllerP, uint32 iRedrawMode)
    : mControllerP(iControllerP) {
    if (!mControllerP)
        return;
    SCThrowGlobalError();
    mControllerP->BeginUpdate(iRedrawMode);
}

ListBoxUpdateScope::~ListBoxUpdateScope() {
    if (!mControllerP)
        return;
    SCFailGuard guard;
    try {
        mControllerP->EndUpdate();
    } catch (...) {
        // A destructor lets nothing out; what the controller reports stays pending.
    }
}
