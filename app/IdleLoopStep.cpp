/*
 * Runs the configured number of idle-loop steps. The first advances host time by mFirstAdvance and
 * each later one by mStepLength. Each step is printed with the number of panel close requests
 * added while it ran.
 */
#include "IdleLoopStep.h"

#include "DemoContext.h"
#include "IdleStepReport.h"

#include "runtime/idle/IdleStep.h"
#include "runtime/ui/UserInterface.h"

void IdleLoopStep::Run(DemoContext& context) {
    for (int i = 0; i < mSteps; ++i) {
        const std::size_t closedBefore = context.host.UI().Panels().CloseRequests().size();
        const host::IdleStep step = context.host.RunIdle(i == 0 ? mFirstAdvance : mStepLength);
        PrintIdleStep(context.out, step, context.host.UI().Panels().CloseRequests().size() - closedBefore);
    }
}
