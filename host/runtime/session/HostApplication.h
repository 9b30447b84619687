#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IApplication.h"

namespace host {

class HostApplication : public HostImplementation<IApplication> {
public:
    using HostImplementation::HostImplementation;

    // The host's application name, untranslatable.
    PMString GetApplicationName() const override;
    // The current host's action manager (Host::UI), null without a host.
    IActionManager* QueryActionManager() const override;
};

} // namespace host
