/*
 * Maps a database to the boss of the open document that owns it, by scanning the current host's
 * open documents.
 */
#include "runtime/selection/HostDocumentContextUtils.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "sdk/document/IDocument.h"

namespace host {

IPMUnknown* HostDocumentContextUtils::QueryDocumentContext(const IDataBase* dataBase) const {
    Host* current = Host::Current();
    if (!current || !dataBase)
        return nullptr;
    for (IDocument* each : current->OpenDocuments().All()) {
        if (each->GetDocDataBase() == dataBase)
            return each->QueryInterface(IID_IUNKNOWN);
    }
    return nullptr;
}

} // namespace host
