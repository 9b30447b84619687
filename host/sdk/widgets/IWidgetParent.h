#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1547: the widget (panel, group, dialog) whose panel data holds this widget.
class IWidgetParent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1547};

    // The parent widget's boss, not reference-counted; null for a panel, a dialog or a widget that no
    // panel holds.
    virtual IPMUnknown* GetParent() const = 0;
    // The nearest parent widget (not this one) whose boss carries the interface, with a reference added;
    // null when none does.
    virtual IPMUnknown* QueryParentFor(PMIID iid) const = 0;
};
