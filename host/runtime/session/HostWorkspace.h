#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IWorkspace.h"

namespace host {

// The session's workspace. It has no operations of its own yet; plug-ins add theirs to its boss.
class HostWorkspace : public HostImplementation<IWorkspace> {
public:
    using HostImplementation::HostImplementation;
};

} // namespace host
