#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1579: the host's on, off or mixed state of a widget (a check box, a radio button, a button).
class ITriStateControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1579};

    enum TriState : int32 { kUnselected = 0, kMixed = 1, kSelected = 2 };

    // Stores the state. notify: the widget's subject broadcasts the state's message (kFalseStateMessage,
    // kMixedStateMessage, kTrueStateMessage) on protocol kTriStateControlProtocol, also when the state
    // was the same. invalidate: whether the widget is redrawn.
    virtual void SetState(int32 state, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 GetState() const = 0;
    // The state is kSelected.
    virtual bool16 IsSelected() const = 0;
};
