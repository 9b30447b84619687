#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/widgets/ITip.h"

// The icon button's tool tip: the button's fixed tip text (interface 4103) or, without one, the text of
// the tip-text provider on the button's boss.
class PCSCIconButtonTip : public PlainImplementation<ITip> {
public:
    explicit PCSCIconButtonTip(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    PMString GetTipText(const PMPoint& iMousePoint) override;
};
