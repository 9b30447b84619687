#pragma once

#include "DemoStep.h"

#include "sdk/base/PMTypes.h"

// Runs a number of steps of the host's idle loop, the first after firstAdvance milliseconds of host time
// and each further one after stepLength, reporting the idle tasks that ran, the panels closed and the
// plug-ins that shut themselves down.
class IdleLoopStep : public DemoStep {
public:
    IdleLoopStep(uint64 firstAdvance, uint64 stepLength, int steps)
        : mFirstAdvance(firstAdvance), mStepLength(stepLength), mSteps(steps) {}

    const char* Title() const override { return "run the idle loop"; }
    void Run(DemoContext& context) override;

private:
    uint64 mFirstAdvance;
    uint64 mStepLength;
    int mSteps;
};
