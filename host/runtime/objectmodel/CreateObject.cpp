/*
 * Routes object creation to the current host's object model and interface queries to the given
 * object; each answers null without a host or object.
 */
#include "sdk/objectmodel/CreateObject.h"

#include "runtime/Host.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/objectmodel/HostImplementation.h"

IPMUnknown* CreateObject(ClassID boss, PMIID iid) {
    host::Host* current = host::Host::Current();
    return current ? current->Objects().CreateBoss(boss, iid) : nullptr;
}

IPMUnknown* HostQueryThroughBoss(const IPMUnknown* boss, PMIID iid) {
    return boss ? boss->QueryInterface(iid) : nullptr;
}
