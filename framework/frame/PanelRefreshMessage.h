#pragma once

#include "sdk/base/IDSpaces.h"

class ISubject;

// The notes panel's request for one deferred rebuild, sent through a document's subject. The panel
// attaches to its document for it lazily, so it hears it at the host's next idle step.
inline constexpr ProtocolID kPanelRefreshProtocol{0x81C24};
inline constexpr ChangeID kPanelRefreshMessage{0x81C50};

// Sends the request through the document's subject, with no sender and no data.
void BroadcastPanelRefresh(ISubject* iDocumentSubjectP);
