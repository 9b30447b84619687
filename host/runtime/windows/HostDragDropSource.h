#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IDragDropSource.h"

namespace host {

// A drag source that records its drags in the current host's drag-and-drop log and starts them as the
// host's settings say. A widget class lists it to offer drags.
class HostDragDropSource : public HostImplementation<IDragDropSource> {
public:
    using HostImplementation::HostImplementation;

    bool16 StartDrag(IEvent* event) override;
};

} // namespace host
