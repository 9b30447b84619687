/*
 * Builds each error-string service class a plug-in names, registers it with ErrorStringServices as
 * an ownership test and a text function, and remembers each plug-in and handle so that Forget can
 * unregister just that plug-in's services.
 */
#include "runtime/errors/PlugInErrorStringServices.h"

#include "runtime/base/HexID.h"
#include "runtime/errors/ErrorStringServices.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/errors/IErrorStringService.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace host {

void PlugInErrorStringServices::Load(const ObjectModel& objects, PluginID plugin,
                                     const std::vector<ClassID>& classes) {
    for (ClassID each : classes) {
        auto* built =
            static_cast<IErrorStringService*>(objects.CreateBoss(each, IErrorStringService::kDefaultIID));
        // A class that builds nothing ends the loop with an exception; the classes before it stay
        // registered and remembered.
        if (!built)
            throw std::runtime_error("the error-string service " + HexID(each) + " of plug-in " +
                                     HexID(plugin) + " could not be built");
        // The registry's copies share the one reference, which goes with the last of them.
        const std::shared_ptr<IErrorStringService> service(
            built, [](IErrorStringService* held) { held->Release(); });
        // Both lambdas capture the same shared_ptr, and IsOwnError's bool16 becomes a bool by
        // comparison with kFalse.
        const int handle = ErrorStringServices::Add(
            [service](ErrorCode code, IPMUnknown* info) { return service->IsOwnError(code, info) != kFalse; },
            [service](ErrorCode code, IPMUnknown* info) { return service->GetErrorString(code, info); });
        mRegistrations.push_back({plugin, handle});
    }
}

void PlugInErrorStringServices::Forget(PluginID plugin) {
    std::erase_if(mRegistrations, [plugin](const Registration& each) {
        if (each.plugin != plugin)
            return false;
        // Removing from the registry inside the erase predicate keeps both lists in step: each
        // remembered handle is removed once, as its record goes.
        ErrorStringServices::Remove(each.handle);
        return true;
    });
}

} // namespace host
