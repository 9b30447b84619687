#pragma once

#include "runtime/Host.h"
#include "runtime/database/Documents.h"

namespace host {

// The open documents of the current host; null when no host is current.
inline Documents* CurrentOpenDocuments() {
    Host* current = Host::Current();
    return current ? &current->OpenDocuments() : nullptr;
}

} // namespace host
