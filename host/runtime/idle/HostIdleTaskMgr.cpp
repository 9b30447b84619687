#include "runtime/idle/HostIdleTaskMgr.h"

#include "runtime/Host.h"
#include "runtime/idle/HostClock.h"
#include "runtime/idle/IdleTasks.h"

namespace host {

void HostIdleTaskMgr::AddTask(IIdleTask* task, uint32 firstDelay) {
    if (Host* host = Host::Current())
        host->InstalledIdleTasks().Add(task, firstDelay, host->Clock().Now());
}

void HostIdleTaskMgr::RemoveTask(IIdleTask* task) {
    if (Host* host = Host::Current())
        host->InstalledIdleTasks().Remove(task);
}

} // namespace host
