#pragma once

#include "sdk/base/IPMUnknown.h"

class IIdleTask;

// Session interface 335: the idle tasks that the host's idle loop runs. An installed task is held with a
// reference until it is removed (or the host forgets the plug-in whose code it runs).
class IIdleTaskMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{335};

    // Runs the task at the first idle step at least firstDelay milliseconds of host time from now. A task
    // added again keeps its one hold and runs after the new delay.
    virtual void AddTask(IIdleTask* task, uint32 firstDelay) = 0;
    // Removing a task that is not installed changes nothing.
    virtual void RemoveTask(IIdleTask* task) = 0;
};
