#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/widgets/ITip.h"

// The icon button's tool tip.
class PCSCIconButtonTip : public PlainImplementation<ITip> {
public:
    explicit PCSCIconButtonTip(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // Not built yet: no tip.
    PMString GetTipText(const PMPoint&) override { return PMString(); }
};
