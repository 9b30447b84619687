#pragma once

#include "sdk/actions/IActionManager.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The application's action manager. It knows no actions yet.
class HostActionManager : public HostImplementation<IActionManager> {
public:
    using HostImplementation::HostImplementation;
};

} // namespace host
