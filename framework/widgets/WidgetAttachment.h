#pragma once

#include "sdk/base/IPMUnknown.h"

// Attaches the owner's observer (interface 282 of the owner's boss) to the subject of the panel's widget
// for the protocol, unless it is attached already. A missing owner, panel data, widget, observer or
// subject is a programming error.
void AttachToWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol);
// Detaches it when it is attached. A widget that is no longer there ends it quietly; a missing owner,
// panel data, observer or subject is a programming error.
void DetachFromWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol);
