/*
 * Answers application queries from the current host, falling back to an empty name or a null
 * action manager when there is no host.
 */
#include "runtime/session/HostApplication.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

PMString HostApplication::GetApplicationName() const {
    Host* current = Host::Current();
    PMString name(current ? current->GetApplicationName().c_str() : u"");
    // Marked untranslatable so the name is shown as it stands and not looked up as a translation
    // key.
    name.SetTranslatable(kFalse);
    return name;
}

IActionManager* HostApplication::QueryActionManager() const {
    Host* current = Host::Current();
    return current ? current->UI().QueryActionManager() : nullptr;
}

} // namespace host
