/*
 * Records each view-geometry notification by name in the current host's log. Nothing else happens,
 * and with no current host the call is lost.
 */
#include "runtime/ui/HostViewGeometryNotifier.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

namespace {

void Record(const char* call) {
    if (Host* current = Host::Current())
        current->UI().ViewGeometryCalls().Record(call);
}

} // namespace

void HostViewGeometryNotifier::ViewGeometryChanged() {
    Record("ViewGeometryChanged()");
}

void HostViewGeometryNotifier::UpdateViewGeometry() {
    Record("UpdateViewGeometry()");
}

} // namespace host
