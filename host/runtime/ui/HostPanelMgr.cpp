/*
 * Looks up a panel view by widget ID in the current host's panel list; null without a host.
 */
#include "runtime/ui/HostPanelMgr.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

IControlView* HostPanelMgr::GetPanelFromWidgetID(WidgetID id) const {
    Host* current = Host::Current();
    return current ? current->UI().Panels().Find(id) : nullptr;
}

} // namespace host
