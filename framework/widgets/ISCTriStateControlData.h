#pragma once

#include "sdk/base/IPMUnknown.h"

class IPMStream;

// The on, off or mixed state of a widget, stored with the widget; the host's widgets query it under the
// tri-state ID 1579. A setter that changes the state announces the change to the host (PreDirty) and, with
// iInvalidate set, redraws the widget; one that changes nothing does neither.
class ISCTriStateControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1579};

    enum SCTriState : int32 { kUnselected = 0, kMixed = 1, kSelected = 2 };

    virtual void Select(bool16 iInvalidate) = 0;
    virtual void Deselect(bool16 iInvalidate) = 0;
    virtual void SetMixed(bool16 iInvalidate) = 0;
    // Any value is kept as it is given.
    virtual void SetState(int32 iState, bool16 iInvalidate) = 0;
    virtual bool IsSelected() = 0;
    virtual bool IsDeselected() = 0;
    virtual bool IsMixed() = 0;
    virtual int32 GetState() = 0;
    virtual void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) = 0;
};
