#pragma once

#include "sdk/widgets/CEventHandler.h"

// The icon button's mouse handling: a left press opens the pop-up menu or starts a press tracker.
class PCSCIconButtonEventHandler : public CEventHandler {
public:
    explicit PCSCIconButtonEventHandler(IPMUnknown* iBossP) : CEventHandler(iBossP) {}
};
