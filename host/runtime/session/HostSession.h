#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/ISession.h"

namespace host {

// The session boss's face: the host's state and the application and workspace bosses.
class HostSession : public HostImplementation<ISession> {
public:
    using HostImplementation::HostImplementation;

    uint32 GetState() const override;
    IApplication* QueryApplication() const override;
    IWorkspace* QueryWorkspace() const override;
};

} // namespace host
