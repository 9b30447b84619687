#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

// Session interface 260: where plug-ins register their implementations, so that the host can build the
// bosses that its boss-class definitions describe. served lists the interfaces a boss may serve the
// implementation as; a class or add-in that pairs another interface with it is refused
// (std::invalid_argument), here when the class came first, otherwise when the class comes.
class IImplementationRegistry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{260};

    virtual void RegisterImplementation(PluginID plugin, ImplementationID id, CreateImplementationFn create,
                                        DestroyImplementationFn destroy, ImplementationSizeFn size,
                                        PersistImplementationFn persist, ReservedImplementationFn reserved1,
                                        ReservedImplementationFn reserved2, ServedInterfaces served) = 0;
};
