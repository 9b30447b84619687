#pragma once

#include "sdk/base/IDSpaces.h"

#include <string>
#include <vector>

namespace host {

// One run of an idle task during an idle step.
struct IdleTaskRun {
    std::string name;    // the task's GetTaskName
    uint32 answer;       // milliseconds until its next run, or kIdleTaskNotNow
    bool stillInstalled; // false when the task uninstalled itself while it ran
};

// One LazyUpdate call of an idle step: to an observer of a boss class, for what a subject of a boss class
// collected on a protocol since the last step.
struct LazyDelivery {
    ClassID observerClass;
    ClassID subjectClass;
    ProtocolID protocol;
    std::size_t changes;
};

// What one idle step did (Host::RunIdle).
struct IdleStep {
    uint64 time;                              // the host's clock during the step
    std::vector<IdleTaskRun> runs;            // in the order the tasks were installed
    std::vector<PluginID> deinitialised;      // the plug-ins first seen de-initialised after this step
    std::vector<LazyDelivery> lazyDeliveries; // first queued first
};

} // namespace host
