#pragma once

#include "sdk/widgets/CEventHandler.h"

// The list box's keyboard and mouse entry, for the rows area and for the title strip.
class PCSCListBoxEventHandler : public CEventHandler {
public:
    explicit PCSCListBoxEventHandler(IPMUnknown* iBossP) : CEventHandler(iBossP) {}
};
