#include "sdk/widgets/SystemBeep.h"

#include "runtime/Host.h"
#include "runtime/widgets/UserInterface.h"

void SystemBeep() {
    if (host::Host* current = host::Host::Current())
        current->UI().Beep();
}
