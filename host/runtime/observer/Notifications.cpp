/*
 * Hands the current host's lazy queue to DeliverAll, and answers no deliveries when Host::Current
 * gives null.
 */
#include "runtime/observer/Notifications.h"

#include "runtime/Host.h"
#include "runtime/observer/LazyNotifications.h"

namespace host::Notifications {

std::vector<LazyDelivery> DeliverLazy() {
    Host* current = Host::Current();
    return current ? current->PendingLazyNotifications().DeliverAll() : std::vector<LazyDelivery>{};
}

} // namespace host::Notifications
