/*
 * Passes panel-close requests by UID to the current host's panel list, which records each one.
 */
#include "runtime/ui/HostPanelUtils.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

void HostPanelUtils::ClosePanel(UID panel) {
    if (Host* current = Host::Current())
        current->UI().Panels().Close(panel);
}

} // namespace host
