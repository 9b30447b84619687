#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IIdleTaskMgr.h"

namespace host {

// Session interface 335: installs and removes tasks in the host's idle tasks (Host::InstalledIdleTasks),
// with the host's clock.
class HostIdleTaskMgr : public HostImplementation<IIdleTaskMgr> {
public:
    using HostImplementation::HostImplementation;

    void AddTask(IIdleTask* task, uint32 firstDelay) override;
    void RemoveTask(IIdleTask* task) override;
};

} // namespace host
