#include "runtime/session/HostPlugInList.h"

#include "runtime/Host.h"

namespace host {

bool16 HostPlugInList::IsPluginLoaded(PluginID plugin) const {
    Host* current = Host::Current();
    return current && current->IsPlugInLoaded(plugin) ? kTrue : kFalse;
}

} // namespace host
