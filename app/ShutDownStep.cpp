/*
 * Stops the start-up services, then prints the idle tasks and the observer's state, so the output
 * shows what shutting down left in place.
 */
#include "ShutDownStep.h"

#include "DemoContext.h"
#include "PlugInProbe.h"

void ShutDownStep::Run(DemoContext& context) {
    context.host.StopPlugIns();
    context.out << "start-up services stopped\n";
    PrintIdleTasks(context.out, context.host);
    context.out << "session observer: "
                << (IsSessionObserverAttached(context.host) ? "still attached" : "detached") << '\n';
}
