/*
 * Forwards a plug-in's implementation registration to the current host's object model.
 */
#include "runtime/session/HostImplementationRegistry.h"

#include "runtime/Host.h"
#include "runtime/objectmodel/ObjectModel.h"

namespace host {

void HostImplementationRegistry::RegisterImplementation(
    PluginID plugin, ImplementationID id, CreateImplementationFn create, DestroyImplementationFn destroy,
    ImplementationSizeFn size, PersistImplementationFn persist, ReservedImplementationFn,
    ReservedImplementationFn, ServedInterfaces served) {
    // Without a current host the registration is dropped. The two reserved function pointers are
    // ignored, and the served interfaces are copied into the record's own container.
    if (Host* current = Host::Current())
        current->Objects().RegisterImplementation(
            {plugin, id, create, destroy, size, persist, {served.begin(), served.end()}});
}

} // namespace host
