#pragma once

#include "runtime/HostClasses.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/objectmodel/ServedInterfaces.h"

namespace host {

// The factory record of one of the host's own implementations, registered under kHostPluginID like a
// plug-in's. Impl is built with the boss and implements its interface through HostImplementation; it
// serves each of Faces (an interface under its own ID, or a ServedAs), which it must derive from.
template <class Impl, class... Faces> FactoryRecord HostImplementationRecord(ImplementationID id) {
    const ServedInterfaces served = ServedIIDs<Impl, Faces...>::Get();
    return FactoryRecord{
        kHostPluginID,
        id,
        [](IPMUnknown* boss) -> IPMUnknown* { return new Impl(boss); },
        [](IPMUnknown* object) { delete static_cast<Impl*>(object); },
        []() { return static_cast<unsigned>(sizeof(Impl)); },
        nullptr,
        {served.begin(), served.end()},
    };
}

} // namespace host
