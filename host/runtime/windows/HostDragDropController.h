#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IDragDropController.h"

namespace host {

// Session interface 29953: records each drag it is handed; nothing is dropped anywhere.
class HostDragDropController : public HostImplementation<IDragDropController> {
public:
    using HostImplementation::HostImplementation;

    void DoDragDrop(IDragDropSource* source, IEvent* event) override;
};

} // namespace host
