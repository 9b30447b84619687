#pragma once

#include "sdk/base/IPMUnknown.h"

class IEventHandler;

// Application interface 267: the key focus, which at most one event handler (264) holds at a time: a
// handler on the boss of a widget of an open window. The holder loses it when its window closes or the
// handler goes.
//
// The flags are the host's redraw options; they change nothing in the stand-in.
class IKeyFocus : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{267};

    // Not reference-counted; null when no handler holds the key focus.
    virtual IEventHandler* GetKeyFocusHolder() const = 0;
    // Afterwards no handler holds it.
    virtual void GiveUpKeyFocus(bool16 flag) = 0;
    // Takes the key focus from its holder and hands it to the handler. Refused (kFalse, nothing changes)
    // for a handler whose boss has no control view in an open window, or whose CanHaveKeyFocus answers
    // kFalse.
    virtual bool16 HandKeyFocusTo(IEventHandler* handler, bool16 flag) = 0;
};
