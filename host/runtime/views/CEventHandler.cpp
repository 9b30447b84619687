/*
 * Supplies default event handling: every event hook returns kFalse, meaning not handled, and the
 * handler never takes key focus. On destruction it removes itself from the current host's desktop
 * windows so no stale handler pointer is kept.
 */
#include "sdk/widgets/CEventHandler.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"

CEventHandler::~CEventHandler() {
    if (host::Host* current = host::Host::Current())
        current->Desktop().Windows().ForgetEventHandler(this);
}

bool16 CEventHandler::LButtonDn(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::LButtonUp(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::RButtonDn(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::MouseWheel(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::KeyDown(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::PlatformEvent(IEvent*) {
    return kFalse;
}

bool16 CEventHandler::CanHaveKeyFocus() const {
    return kFalse;
}
