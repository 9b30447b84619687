/*
 * Answers the modifier-key queries from the current host's user interface, and reports kFalse for
 * each key when no host is current.
 */
#include "sdk/widgets/ModifierKeys.h"

#include "runtime/Host.h"
#include "runtime/widgets/UserInterface.h"

bool16 IsShiftKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->UI().IsShiftKeyPressed() ? kTrue : kFalse;
}

bool16 IsCommandKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->UI().IsCommandKeyPressed() ? kTrue : kFalse;
}
