#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/IListBoxUtils.h"

// The list box kit's drawing service.
class ListBoxUtils : public PlainImplementation<IListBoxUtils> {
public:
    explicit ListBoxUtils(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // The title strip draws every icon itself.
    bool HandlesIcon(uint32) override { return false; }
    // Not built yet: draws nothing.
    void DrawIcon(const IGraphicsContext*, uint32, const PMRect&, int16, bool) override {}
};
