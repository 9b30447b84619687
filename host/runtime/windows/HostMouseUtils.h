#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IMouseUtils.h"

namespace host {

// Utility 91172 over the current host's pointer state and drag-and-drop settings.
class HostMouseUtils : public HostImplementation<IMouseUtils> {
public:
    using HostImplementation::HostImplementation;

    PMPoint GetGlobalMouseLocation() const override;
    bool16 IsMouseButtonDown() const override;
    bool16 PressBecomesDrag(IEvent* event) override;
    bool16 IsDragging() const override;
};

} // namespace host
