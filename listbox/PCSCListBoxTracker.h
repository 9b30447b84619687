#pragma once

#include "sdk/widgets/CTracker.h"

// Turns one left-button gesture on a list box into selection, sorting, column moves and resizes.
class PCSCListBoxTracker : public CTracker {
public:
    explicit PCSCListBoxTracker(IPMUnknown* iBossP) : CTracker(iBossP) {}
};
