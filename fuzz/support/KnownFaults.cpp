/*
 * Recognizes two faults the fuzz targets let pass: a JSON number-overflow exception, and resources
 * that pair a host implementation with an interface that no host class pairs it with.
 */
#include "fuzz/support/KnownFaults.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/resources/ResourceSet.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace fuzz {

bool IsKnownJsonNumberOverflow(const std::exception& iError) {
    // The JSON library's error number for a number it cannot hold.
    constexpr int kNumberOverflow = 406;
    // Any other exception, or an out_of_range with another number, does not match.
    const auto* outOfRange = dynamic_cast<const nlohmann::json::out_of_range*>(&iError);
    return outOfRange != nullptr && outOfRange->id == kNumberOverflow;
}

bool PairsHostImplementationWithForeignInterface(const host::Host& iHost,
                                                 const host::ResourceSet& iResources) {
    // The host's classes have IDs from 0x100 to 0x1FF.
    constexpr uint32 kFirstHostClass = 0x100;
    constexpr uint32 kLastHostClass = 0x1FF;
    const host::ObjectModel& objects = iHost.Objects();
    // Maps each implementation used by a host class to every interface those classes pair it with.
    std::map<ImplementationID, std::set<PMIID>> served;
    for (uint32 id = kFirstHostClass; id <= kLastHostClass; ++id) {
        for (const host::ClassInterface& each : objects.ClassInterfaces(ClassID{id}))
            served[each.impl].insert(each.iid);
    }
    const auto foreign = [&](const std::vector<host::ClassInterface>& iInterfaces) {
        for (const host::ClassInterface& each : iInterfaces) {
            // Only implementations registered by the host plug-in are checked. An implementation
            // that is not found, or that belongs to another plug-in, never counts as foreign.
            const host::FactoryRecord* record = objects.FindImplementation(each.impl);
            if (record != nullptr && record->plugin == host::kHostPluginID &&
                !served[each.impl].contains(each.iid))
                return true;
        }
        return false;
    };
    // The boss classes are checked before the add-ins, and the first foreign pair found answers
    // true. A host implementation that no host class uses has an empty set, so any interface
    // paired with it is foreign.
    for (const host::BossClassResource& each : iResources.bossClasses) {
        if (foreign(each.interfaces))
            return true;
    }
    for (const host::AddInResource& each : iResources.addIns) {
        if (foreign(each.interfaces))
            return true;
    }
    return false;
}

} // namespace fuzz
