#pragma once

#include "runtime/HostClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/observer/IObserver.h"

// A test's own observer implementation on a boss class of its own, and one such observer.
template <class Impl>
void DefineObserverClass(host::ObjectModel& objects, ClassID boss, ImplementationID impl) {
    objects.RegisterImplementation(host::HostImplementationRecord<Impl, IObserver>(impl));
    objects.DefineClass(boss, "test observer " + std::to_string(boss.Get()), {{IObserver::kDefaultIID, impl}},
                        host::kHostPluginID);
}

template <class Impl> InterfacePtr<Impl> NewObserver(ClassID boss) {
    return InterfacePtr<Impl>(static_cast<Impl*>(CreateObject(boss, IObserver::kDefaultIID)));
}
