#pragma once

#include "sdk/widgets/CTracker.h"

// Follows one press on an icon button and clicks the button when the press ends inside it.
class PCSCIconButtonTracker : public CTracker {
public:
    explicit PCSCIconButtonTracker(IPMUnknown* iBossP) : CTracker(iBossP) {}
};
