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
    // iColumn: the visible position of the column.
    void DrawColumnTitle(SCListBoxTitleContext& ioTitle, int32 iColumn);
    // A line at x, on whole units, from the titles' top to their bottom.
    void StrokeColumnLine(PMReal iX);

    PCSCListBoxHeaderView& mView;
    IGraphicsContext* mContext;
    IGraphicsPort& mPort;
    PMRect mVisible;
    bool mDarkUI;
    // Where the titles and the lines between them start and end vertically.
    PMReal mTitlesTop = 0.0;
    PMReal mTitlesBottom = 0.0;
};
