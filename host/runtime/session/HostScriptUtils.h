#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IScriptUtils.h"

namespace host {

// Utility 30485: answers what the host says about scripts (Host::SetScriptRunning).
class HostScriptUtils : public HostImplementation<IScriptUtils> {
public:
    using HostImplementation::HostImplementation;

    bool16 IsScriptRunning() const override;
};

} // namespace host
