/*
 * Serves the session's state and its application and workspace bosses, all read from the current
 * host; with no current host the state is 0 and both queries answer null.
 */
#include "runtime/session/HostSession.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/IWorkspace.h"

namespace host {

namespace {

// Null when the host lacks the boss or the boss lacks interface T.
template <class T> T* QueryHostBoss(ClassID hostClass) {
    Host* current = Host::Current();
    IPMUnknown* boss = current ? current->GetHostBoss(hostClass) : nullptr;
    return boss ? static_cast<T*>(boss->QueryInterface(T::kDefaultIID)) : nullptr;
}

} // namespace

uint32 HostSession::GetState() const {
    Host* current = Host::Current();
    return current ? current->GetSessionState() : 0;
}

IApplication* HostSession::QueryApplication() const {
    return QueryHostBoss<IApplication>(kApplicationBoss);
}

IWorkspace* HostSession::QueryWorkspace() const {
    return QueryHostBoss<IWorkspace>(kWorkspaceBoss);
}

} // namespace host
