/*
 * The document subject is dereferenced at once, so it must not be null.
 */
#include "framework/frame/PanelRefreshMessage.h"

#include "sdk/observer/ISubject.h"

void BroadcastPanelRefresh(ISubject* iDocumentSubjectP) {
    iDocumentSubjectP->Change(kPanelRefreshMessage, kPanelRefreshProtocol, nullptr, nullptr);
}
