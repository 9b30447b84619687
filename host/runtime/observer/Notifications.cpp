#include "runtime/observer/Notifications.h"

#include "runtime/Host.h"
#include "runtime/observer/LazyNotifications.h"

namespace host::Notifications {

void DeliverLazy() {
    if (Host* current = Host::Current())
        current->PendingLazyNotifications().DeliverAll();
}

} // namespace host::Notifications
