#include "sdk/widgets/ModifierKeys.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

bool16 IsShiftKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->UI().Pointer().IsShiftPressed() ? kTrue : kFalse;
}

bool16 IsCommandKeyPressed() {
    host::Host* current = host::Host::Current();
    return current && current->UI().Pointer().IsCommandPressed() ? kTrue : kFalse;
}
