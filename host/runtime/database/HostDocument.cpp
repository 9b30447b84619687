/*
 * Answers with whichever database holds the document's boss.
 */
#include "runtime/database/HostDocument.h"

#include "sdk/database/PersistUtils.h"

namespace host {

IDataBase* HostDocument::GetDocDataBase() const {
    return GetDataBase(this);
}

} // namespace host
