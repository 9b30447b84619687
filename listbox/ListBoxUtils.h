#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/IListBoxUtils.h"

// The list box kit's drawing service.
class ListBoxUtils : public PlainImplementation<IListBoxUtils> {
public:
    explicit ListBoxUtils(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // The title strip draws every icon itself.
    bool HandlesIcon(uint32) override { return false; }
    // With the icon painter, which loads the icon anew for each drawing; an alignment other than kAlignLeft,
    // kAlignCenter and kAlignRight draws at the left.
    void DrawIcon(const IGraphicsContext* iGraphicsContextP, uint32 iIconID, const PMRect& iRect,
                  int16 iAlignment, bool iEnabled) override;
};
