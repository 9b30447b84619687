/*
 * Forwards the action manager's calls to the current host's action list. With no current host, a
 * query answers false and adding or removing does nothing.
 */
#include "runtime/ui/HostActionManager.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

bool16 HostActionManager::IsValidAction(ActionID action) const {
    Host* current = Host::Current();
    return current && current->UI().Actions().Find(action) ? kTrue : kFalse;
}

// Only the action, name, area and enabling flags reach the action list; the three other option
// arguments are ignored.
void HostActionManager::AddAction(IActionComponent* component, ActionID action, const PMString& name,
                                  const PMString& area, uint32, uint32 enablingFlags, uint32, uint32) {
    if (Host* current = Host::Current())
        current->UI().Actions().Add(component, action, name, area, enablingFlags);
}

void HostActionManager::RemoveAction(ActionID action, uint32, const PMString&) {
    if (Host* current = Host::Current())
        current->UI().Actions().Remove(action);
}

} // namespace host
