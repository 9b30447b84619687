#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/IListBoxUtils.h"

// The kit's drawing service: it draws no title icon of its own, and draws icons with the icon painter,
// loading the icon anew for each drawing.
class ListBoxUtils : public PlainImplementation<IListBoxUtils> {
public:
    explicit ListBoxUtils(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    bool HandlesIcon(uint32 iResourceID) override;
    void DrawIcon(IGraphicsContext* iGraphicsContextP, uint32 iResourceID, const PMRect& iRect,
                  int16 iAlignment, bool iEnabled) override;
};
