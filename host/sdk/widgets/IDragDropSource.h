#pragma once

#include "sdk/base/IPMUnknown.h"

class IEvent;

// Interface 29954 of a widget that things can be dragged from.
class IDragDropSource : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{29954};

    // Starts dragging what the widget offers for the press; answers whether a drag started.
    virtual bool16 StartDrag(IEvent* event) = 0;
};
