#pragma once

#include "sdk/base/IPMUnknown.h"

// A dialog made by the dialog manager. Its boss is the dialog's panel: the widgets are found through its
// panel data (interface 1543) and its observer (282) is attached while the dialog is open.
class IDialog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{41};

    // Shows the dialog and attaches its observer (AutoAttach). parent and selectFirst: the host's
    // placement options, recorded only.
    virtual void Open(IPMUnknown* parent = nullptr, bool16 selectFirst = kFalse) = 0;
    // Detaches the observer (AutoDetach), hides the dialog and lets the dialog manager forget it.
    virtual void Close() = 0;
    virtual bool16 IsOpen() const = 0;
    // The host's wait for the user's answer: the stand-in's dialogs are never modal, so it answers 0 at
    // once and the dialog stays open. modalLoop: recorded only.
    virtual int32 WaitForDialog(bool16 modalLoop = kFalse) = 0;
};
