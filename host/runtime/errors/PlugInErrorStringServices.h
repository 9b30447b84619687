#pragma once

#include "sdk/base/IDSpaces.h"

#include <vector>

namespace host {

class ObjectModel;

// The error-string services that the plug-ins' resources declare ("errorStringServices"): each class is
// built once when the resources load and registered with ErrorStringServices, which holds it until the
// plug-in is forgotten or the host goes.
class PlugInErrorStringServices {
public:
    PlugInErrorStringServices() = default;
    PlugInErrorStringServices(const PlugInErrorStringServices&) = delete;
    PlugInErrorStringServices& operator=(const PlugInErrorStringServices&) = delete;

    // Builds and registers the plug-in's services in order. Throws std::runtime_error naming a class that
    // builds no IErrorStringService; the services registered before it stay.
    void Load(const ObjectModel& objects, PluginID plugin, const std::vector<ClassID>& classes);
    // Unregisters the plug-in's services, so nothing of its module is held or asked any more.
    void Forget(PluginID plugin);

private:
    struct Registration {
        PluginID plugin;
        int handle;
    };
    std::vector<Registration> mRegistrations;
};

} // namespace host
