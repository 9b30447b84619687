#pragma once

#include "sdk/base/HostAPI.h"

namespace dv_utils {

// True for the host's bright user interface, false for its dark one.
HOST_API bool IsUIInterfaceBright();

} // namespace dv_utils
