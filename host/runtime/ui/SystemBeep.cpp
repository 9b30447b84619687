/*
 * Counts a beep on the current host's user interface; with no host, nothing happens.
 */
#include "sdk/widgets/SystemBeep.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

void SystemBeep() {
    if (host::Host* current = host::Host::Current())
        current->UI().Beep();
}
