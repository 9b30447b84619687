#include "framework/frame/PIStartUpShutDown.h"

#include "framework/frame/PISessionObserver.h"
#include "framework/frame/PlugInState.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/ISession.h"

namespace {

InterfacePtr<IObserver> QuerySessionObserver() {
    return InterfacePtr<IObserver>(GetExecutionContextSession(), kSessionObserverIID);
}

} // namespace

void PIStartUpShutDown::DoShutdown() {
    if (const auto observer = QuerySessionObserver())
        observer->AutoDetach();
    PCStartupShutdown::DoShutdown();
}

void PIStartUpShutDown::DoStartup() {
    PCStartupShutdown::DoStartup();
    // A plug-in that was not started again (its de-initialisation was asked for) gets no observer either.
    if (PlugInState != kPlugInRunning)
        return;
    if (const auto observer = QuerySessionObserver())
        observer->AutoAttach();
}
