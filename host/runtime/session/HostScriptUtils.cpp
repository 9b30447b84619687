/*
 * Answers kFalse with no current host, otherwise whatever the host reports.
 */
#include "runtime/session/HostScriptUtils.h"

#include "runtime/Host.h"

namespace host {

bool16 HostScriptUtils::IsScriptRunning() const {
    Host* current = Host::Current();
    return current && current->IsScriptRunning() ? kTrue : kFalse;
}

} // namespace host
