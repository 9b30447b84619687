#pragma once

#include "listbox/views/SCListBoxTitleContext.h"

class IGraphicsContext;
class IGraphicsPort;
class PCSCListBoxHeaderView;

// Paints a list box's title strip in its content coordinates: a line along the bottom, each visible
// column's title (background, separator, icon, text) at the places of the rows' cells, the line after the
// last title and the empty rest. The strip's view draws the icons and places the sort marks.
class SCListBoxTitleStripPainter {
public:
    // iVisible: the part of the strip's content that it shows.
    SCListBoxTitleStripPainter(PCSCListBoxHeaderView& iView, IGraphicsContext* iGraphicsContextP,
                               IGraphicsPort& iPort, const PMRect& iVisible);

    // iTitle holds the strip's state; the painter fills in each title's part.
    void DrawTitleStrip(SCListBoxTitleContext& ioTitle);

    // The background of a title and of the strip right of the last title.
    static void FillTitleBackground(IGraphicsPort& iPort, bool iDarkUI, const PMRect& iRect);

private:
    void DrawColumnTitle(SCListBoxTitleContext& ioTitle, size_t iIndex);
    void StrokeLine(PMReal iX1, PMReal iY1, PMReal iX2, PMReal iY2);

    PCSCListBoxHeaderView& mView;
    IGraphicsContext* mContext;
    IGraphicsPort& mPort;
    PMRect mVisible;
    bool mDarkUI;
};
