/*
 * Reads two signs of the plug-in's life cycle from the host: whether its session observer is
 * attached to the application's subject, and which idle tasks are installed with their due times.
 * The start step and the shut-down step both call these functions, so their output can be compared
 * across the run.
 */
#include "PlugInProbe.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/idle/IdleTasks.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ApplicationMessages.h"
#include "sdk/session/IIdleTask.h"
#include "sdk/session/ISession.h"

namespace {

constexpr PMIID kSessionObserverIID{0x81C28};

} // namespace

bool IsSessionObserverAttached(host::Host& host) {
    const InterfacePtr<IObserver> observer(host.GetSession(), kSessionObserverIID);
    const InterfacePtr<ISubject> application(host.GetHostBoss(host::kApplicationBoss));
    // If either interface is missing, the observer counts as not attached: the function answers
    // false rather than failing.
    return observer && application &&
           application->IsAttached(observer.get(), kRegionalSettingsProtocol, kSessionObserverIID);
}

void PrintIdleTasks(std::ostream& out, host::Host& host) {
    const std::vector<IIdleTask*> tasks = host.InstalledIdleTasks().Installed();
    // An empty task list prints a single line, and the loop then adds nothing.
    if (tasks.empty())
        out << "idle tasks:       none installed\n";
    for (const IIdleTask* each : tasks) {
        out << "idle task:        \"" << each->GetTaskName() << "\" installed, next run at "
            << *host.InstalledIdleTasks().DueTime(each) << " ms\n";
    }
}
