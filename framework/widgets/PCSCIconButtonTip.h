#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/ITip.h"

// The icon button's tool tip: the button's fixed tip text (interface 4103) or, without one, the text of
// the tip-text provider on the button's boss.
class PCSCIconButtonTip : public PlainImplementation<ITip> {
public:
    explicit PCSCIconButtonTip(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    PMString GetTipText(const PMPoint& iMousePoint) override;
};

// A tool-tip text that depends on where the mouse is, which an implementation of the plug-in may add to an
// icon button's boss.
class ISCTipTextProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C25};

    // The tip for the mouse at the screen point; empty for none.
    virtual PMString GetTipText(const PMPoint& iMousePoint) = 0;
};
