#pragma once

#include "runtime/HostClasses.h"
#include "runtime/objectmodel/ObjectModel.h"

namespace host {

// The factory record of one of the host's own implementations, registered under kHostPluginID like a
// plug-in's. Impl is built with the boss and implements its interface through HostImplementation.
template <class Impl> FactoryRecord HostImplementationRecord(ImplementationID id) {
    return FactoryRecord{
        kHostPluginID,
        id,
        [](IPMUnknown* boss) -> IPMUnknown* { return new Impl(boss); },
        [](IPMUnknown* object) { delete static_cast<Impl*>(object); },
        []() { return static_cast<unsigned>(sizeof(Impl)); },
        nullptr,
    };
}

} // namespace host
