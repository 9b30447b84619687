#include "runtime/session/HostApplication.h"

#include "runtime/Host.h"

namespace host {

PMString HostApplication::GetApplicationName() const {
    Host* current = Host::Current();
    PMString name(current ? current->GetApplicationName().c_str() : u"");
    name.SetTranslatable(kFalse);
    return name;
}

} // namespace host
