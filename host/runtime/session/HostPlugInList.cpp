#include "runtime/session/HostPlugInList.h"

#include "runtime/Host.h"
#include "runtime/session/PlugInFiles.h"

namespace host {

bool16 HostPlugInList::IsPluginLoaded(PluginID plugin) const {
    Host* current = Host::Current();
    return current && current->IsPlugInLoaded(plugin) ? kTrue : kFalse;
}

bool16 HostPlugInList::GetPluginFile(PluginID plugin, IDFile& file) const {
    const IDFile* recorded = PlugInFiles::Find(plugin);
    if (!IsPluginLoaded(plugin) || recorded == nullptr)
        return kFalse;
    file = *recorded;
    return kTrue;
}

} // namespace host
