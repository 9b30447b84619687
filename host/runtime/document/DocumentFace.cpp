/*
 * Finds the content of the open document whose database holds an object, or null when no host is
 * current.
 */
#include "runtime/document/DocumentFace.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "sdk/database/PersistUtils.h"

namespace host {

DocumentContent* ContentHolding(const IPMUnknown* object) {
    Host* current = Host::Current();
    return current ? current->OpenDocuments().ContentOf(GetDataBase(object)) : nullptr;
}

} // namespace host
