#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/session/IIdleTask.h"

// The plug-in's idle task: completes a requested de-initialisation by closing the plug-in's panels.
class PCIdleTask : public PlainImplementation<IIdleTask> {
public:
    explicit PCIdleTask(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
