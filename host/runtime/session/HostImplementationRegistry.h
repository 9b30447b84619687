#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/objectmodel/IImplementationRegistry.h"

namespace host {

// Session interface 260: hands each registration to the host's object model. The two reserved entries
// are not looked at.
class HostImplementationRegistry : public HostImplementation<IImplementationRegistry> {
public:
    using HostImplementation::HostImplementation;

    void RegisterImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
                                DestroyImplementationFn destroy, ImplementationSizeFn size,
                                PersistImplementationFn persist, ReservedImplementationFn reserved1,
                                ReservedImplementationFn reserved2, ServedInterfaces served) override;
};

} // namespace host
