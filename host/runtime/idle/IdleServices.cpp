/*
 * Registers the idle-task manager implementation under its own ID, then adds it to the session
 * boss for IIdleTaskMgr's default interface under the host plug-in.
 */
#include "runtime/idle/IdleServices.h"

#include "runtime/HostClasses.h"
#include "runtime/idle/HostIdleTaskMgr.h"
#include "runtime/objectmodel/HostImplementationRecord.h"

namespace host {

namespace {

constexpr ImplementationID kIdleTaskMgrImpl{0x104};

} // namespace

void DefineIdleServices(ObjectModel& objects) {
    objects.RegisterImplementation(HostImplementationRecord<HostIdleTaskMgr, IIdleTaskMgr>(kIdleTaskMgrImpl));
    objects.AddIn(kSessionBoss, {{IIdleTaskMgr::kDefaultIID, kIdleTaskMgrImpl}}, kHostPluginID);
}

} // namespace host
