#pragma once

#include "sdk/base/IDSpaces.h"

#include <vector>

class IStartupShutdownService;

namespace host {

class ObjectModel;

// The plug-ins' start-up services: the boss classes their resources declare ("startupServices"). The
// host builds and starts each when it starts its plug-ins and stops and releases it when it stops them
// (or forgets the plug-in).
class StartupServices {
public:
    StartupServices() = default;
    StartupServices(const StartupServices&) = delete;
    StartupServices& operator=(const StartupServices&) = delete;
    // Stops whatever still runs.
    ~StartupServices();

    // Adds the plug-in's service classes, in order; a class declared already is not added twice.
    void Declare(PluginID plugin, const std::vector<ClassID>& classes);
    // Builds and starts (Startup) every declared service not yet started, in the order declared, and
    // answers the classes started. Throws std::runtime_error for a class that builds no
    // IStartupShutdownService; the services started before it keep running.
    std::vector<ClassID> StartAll(const ObjectModel& objects);
    // Shuts every running service down and releases it, last started first.
    void StopAll();
    // The same for one plug-in's services.
    void Stop(PluginID plugin);
    // Stops the plug-in's services and forgets its declarations.
    void Forget(PluginID plugin);

private:
    struct Service {
        PluginID plugin;
        ClassID id;
        IStartupShutdownService* running = nullptr; // one reference while started
        uint64 startOrder = 0;
    };

    template <class Predicate> void StopWhere(Predicate stops);

    std::vector<Service> mServices;
    uint64 mNextStartOrder = 1;
};

} // namespace host
