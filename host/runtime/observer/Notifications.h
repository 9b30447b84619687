#pragma once

namespace host::Notifications {

// The idle step's delivery of the lazy notifications: every lazily attached observer hears, through its
// LazyUpdate, the changes collected for it since the last step. The host's idle loop calls it once per
// step; nothing happens without a host.
void DeliverLazy();

} // namespace host::Notifications
