#pragma once

#include "runtime/idle/IdleStep.h"

#include <vector>

namespace host::Notifications {

// The idle step's delivery of the lazy notifications: every lazily attached observer hears, through its
// LazyUpdate, the changes collected for it since the last step. The host's idle loop calls it once per
// step; nothing happens without a host.
// Answers the deliveries made.
std::vector<LazyDelivery> DeliverLazy();

} // namespace host::Notifications
