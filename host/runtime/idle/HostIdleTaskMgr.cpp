/*
 * Forwards installs and removals to the current host's idle tasks, timing first delays from the
 * host's clock; with no current host, both calls do nothing.
 */
#include "runtime/idle/HostIdleTaskMgr.h"

#include "runtime/Host.h"
#include "runtime/idle/HostClock.h"
#include "runtime/idle/IdleTasks.h"

namespace host {

void HostIdleTaskMgr::AddTask(IIdleTask* task, uint32 firstDelay) {
    if (Host* current = Host::Current())
        current->InstalledIdleTasks().Add(task, firstDelay, current->Clock().Now());
}

void HostIdleTaskMgr::RemoveTask(IIdleTask* task) {
    if (Host* current = Host::Current())
        current->InstalledIdleTasks().Remove(task);
}

} // namespace host
