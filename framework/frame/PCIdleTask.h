#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/session/IIdleTask.h"

// What the idle task asks for between two runs while the plug-in lives, in milliseconds of host time.
inline constexpr uint32 kIdleTaskInterval = 30000;

// The plug-in's idle task: completes a requested de-initialisation by closing the plug-in's panels. It is
// the only place where the plug-in becomes de-initialised.
class PCIdleTask : public PlainImplementation<IIdleTask> {
public:
    explicit PCIdleTask(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // A step with any flag but kIdleStepInBackground is no time for closing panels: kIdleTaskNotNow.
    uint32 Run(uint32 iFlags) override;
    void Install(uint32 iFirstDelay) override;
    void Uninstall() override;
    const char* GetTaskName() const override;
};
