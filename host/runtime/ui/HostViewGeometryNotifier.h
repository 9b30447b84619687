#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IViewGeometryNotifier.h"

namespace host {

// Application interface 262: records each call in the current host's log of view-geometry calls.
class HostViewGeometryNotifier : public HostImplementation<IViewGeometryNotifier> {
public:
    using HostImplementation::HostImplementation;

    void ViewGeometryChanged() override;
    void UpdateViewGeometry() override;
};

} // namespace host
