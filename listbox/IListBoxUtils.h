#pragma once

#include "sdk/base/IPMUnknown.h"

class IGraphicsContext;
class PMRect;

// The list box's small drawing service, required on the list-box widget's boss: the rows view hands it to
// each DrawCell, and the title strip asks it first whether it draws a title's icon itself.
class IListBoxUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C29};

    // Whether DrawIcon draws this icon resource.
    virtual bool HandlesIcon(uint32 iResourceID) = 0;
    // Draws an icon resource of the plug-in into the rectangle by the alignment (kAlignLeft, kAlignCenter,
    // kAlignRight; another value puts it at the left), dimmed unless enabled.
    virtual void DrawIcon(IGraphicsContext* iGraphicsContextP, uint32 iResourceID, const PMRect& iRect,
                          int16 iAlignment, bool iEnabled) = 0;
};
