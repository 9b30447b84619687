/*
 * Hands dialog creation to the current host's user interface, which builds it from the resource;
 * null when there is no current host.
 */
#include "runtime/ui/HostDialogMgr.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

IDialog* HostDialogMgr::CreateNewDialog(const ResourceDescriptor& rsrcDescriptor, const uint32& dialogType,
                                        bool16 modal, bool16 flag, IPMUnknown* owner) {
    Host* current = Host::Current();
    return current ? current->UI().CreateDialog(rsrcDescriptor, dialogType, modal, flag, owner) : nullptr;
}

} // namespace host
