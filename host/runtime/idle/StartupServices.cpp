/*
 * Keeps the declared service classes in declaration order, each with its running instance and the
 * count at which it started. StartAll builds each service that is not running through the object
 * model. Stopping repeatedly picks the running, matching service with the highest start count and
 * scans again after each Shutdown, so services stop in the reverse order of their starts, across
 * plug-ins.
 */
#include "runtime/idle/StartupServices.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/session/IStartupShutdownService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace host {

StartupServices::~StartupServices() {
    StopAll();
}

void StartupServices::Declare(PluginID plugin, const std::vector<ClassID>& classes) {
    for (ClassID each : classes) {
        // The duplicate check spans all plug-ins, so a class declared by a second plug-in stays
        // under the first one.
        if (std::none_of(mServices.begin(), mServices.end(), [&](const Service& s) { return s.id == each; }))
            mServices.push_back({plugin, each});
    }
}

std::vector<ClassID> StartupServices::StartAll(const ObjectModel& objects) {
    std::vector<ClassID> started;
    // The index and size are read again each round, so the walk reaches the end even if mServices
    // grows during a Startup.
    for (std::size_t i = 0; i < mServices.size(); ++i) {
        if (mServices[i].running)
            continue;
        const ClassID id = mServices[i].id;
        auto* service = static_cast<IStartupShutdownService*>(
            objects.CreateBoss(id, IStartupShutdownService::kDefaultIID));
        if (!service)
            throw std::runtime_error("the start-up service " + HexID(id) + " of plug-in " +
                                     HexID(mServices[i].plugin) + " could not be built");
        // Recorded before it runs: a service that stops the host's services meanwhile finds itself.
        mServices[i].running = service;
        mServices[i].startOrder = mNextStartOrder++;
        started.push_back(id);
        service->Startup();
    }
    return started;
}

void StartupServices::StopAll() {
    StopWhere([](const Service&) { return true; });
}

void StartupServices::Stop(PluginID plugin) {
    StopWhere([plugin](const Service& each) { return each.plugin == plugin; });
}

void StartupServices::Forget(PluginID plugin) {
    // Stopped before erasing, so running services shut down while their records still exist.
    Stop(plugin);
    std::erase_if(mServices, [plugin](const Service& each) { return each.plugin == plugin; });
}

template <class Predicate> void StartupServices::StopWhere(Predicate stops) {
    for (;;) {
        // The running one started last, looked up afresh each time: Shutdown may reach the host.
        Service* last = nullptr;
        for (Service& each : mServices) {
            if (each.running && stops(each) && (!last || each.startOrder > last->startOrder))
                last = &each;
        }
        if (!last)
            return;
        // Cleared before Shutdown, so a nested stop cannot pick the same service again.
        IStartupShutdownService* service = std::exchange(last->running, nullptr);
        service->Shutdown();
        service->Release();
    }
}

} // namespace host
