/*
 * Global modifier-key queries over the current host's pointer state. Both answer false when no
 * host is current.
 */
#include "sdk/widgets/ModifierKeys.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"

bool16 IsShiftKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->Desktop().Pointer().IsShiftPressed() ? kTrue : kFalse;
}

bool16 IsCommandKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->Desktop().Pointer().IsCommandPressed() ? kTrue : kFalse;
}
