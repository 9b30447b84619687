#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IEscapeOwner.h"

namespace host {

// Interface 1553 of the host's dialogs: it has no operations; carrying it is what counts.
class HostEscapeOwner : public HostImplementation<IEscapeOwner> {
public:
    using HostImplementation::HostImplementation;
};

} // namespace host
