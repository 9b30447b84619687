#pragma once

#include "sdk/widgets/CPanorama.h"

// The scrolling of a list box's rows view or title strip; the two are linked so they scroll together.
class PCSCListBoxPanorama : public CPanorama {
public:
    explicit PCSCListBoxPanorama(IPMUnknown* iBossP) : CPanorama(iBossP) {}
};
