#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"

class IGraphicsContext;

// The list box's small drawing service, required on the list-box widget's boss: the rows view hands it to
// every DrawCell of the content, and the title strip asks it first whether it draws a title icon itself.
class IListBoxUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C29};

    // Whether DrawIcon draws this title icon in place of the title strip's own painter.
    virtual bool HandlesIcon(uint32 iIconID) = 0;
    // Draws an icon resource of this plug-in in the rectangle; iAlignment kAlignLeft, kAlignCenter or
    // kAlignRight.
    virtual void DrawIcon(const IGraphicsContext* iGraphicsContextP, uint32 iIconID, const PMRect& iRect,
                          int16 iAlignment, bool iEnabled) = 0;
};
