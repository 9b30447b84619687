/*
 * Gives the last of the current host's open documents as the front one, or null when none is open
 * or no host is current.
 */
#include "runtime/widgets/HostViewUtils.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"

namespace host {

IDocument* HostViewUtils::GetFrontDocument() const {
    Host* current = Host::Current();
    if (!current)
        return nullptr;
    const std::vector<IDocument*> open = current->OpenDocuments().All();
    return open.empty() ? nullptr : open.back();
}

} // namespace host
