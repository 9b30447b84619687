/*
 * Global entry points that reach the current host for the session and for utility interfaces; both
 * return null when there is no current host.
 */
#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/ISession.h"

ISession* GetExecutionContextSession() {
    host::Host* current = host::Host::Current();
    return current ? current->GetSession() : nullptr;
}

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) {
    host::Host* current = host::Host::Current();
    // A utility the host does not report as available gives null, even when the utilities boss
    // could serve it.
    if (!current || !current->IsUtilityAvailable(iid))
        return nullptr;
    IPMUnknown* utilities = current->GetHostBoss(host::kUtilsBoss);
    return utilities ? utilities->QueryInterface(iid) : nullptr;
}
