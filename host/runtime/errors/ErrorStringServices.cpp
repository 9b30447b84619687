/*
 * Holds a process-wide, ordered list of error-string services, each an ownership test and a text
 * function under an integer handle; TextFor asks them in the order they were added, and the first
 * owner answers.
 */
#include "runtime/errors/ErrorStringServices.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace host {

namespace {

struct Service {
    int handle;
    ErrorStringServices::Owns owns;
    ErrorStringServices::Text text;
};

struct Registry {
    std::vector<Service> services;
    int lastHandle = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

int ErrorStringServices::Add(Owns owns, Text text) {
    Registry& registry = TheRegistry();
    // Handles count up from 1 and Clear does not reset the counter, so a handle is not handed out
    // twice and a stale one matches nothing in Remove.
    registry.services.push_back({++registry.lastHandle, std::move(owns), std::move(text)});
    return registry.lastHandle;
}

void ErrorStringServices::Remove(int handle) {
    std::erase_if(TheRegistry().services,
                  [handle](const Service& service) { return service.handle == handle; });
}

void ErrorStringServices::Clear() {
    TheRegistry().services.clear();
}

PMString ErrorStringServices::TextFor(ErrorCode code, IPMUnknown* errorInfo) {
    // A copy: a service may add or remove services while it is asked.
    const std::vector<Service> services = TheRegistry().services;
    for (const Service& service : services) {
        if (service.owns(code, errorInfo))
            return service.text(code, errorInfo);
    }
    // Reached with no services, or when none owns the code.
    return PMString();
}

} // namespace host
