#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/IControlView.h"

class IGraphicsContext;
class ISCListBoxAttributes;

// What the rows view of a list box (the control view of the list-box widget's boss) does for the controller,
// the attributes, the panorama and the tracker beyond being a view. They reach it by querying the boss for
// its control view (ListBoxContentViewOf). Rows and geometry are in the view's content coordinates.
class SCListBoxContentViewServices {
public:
    virtual ~SCListBoxContentViewServices() = default;

    // Paints the row, or one cell of it, into the context at once.
    virtual void DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow, uint64 iColumnID) = 0;
    // The controller forgot its content.
    virtual void OnContentCleared() = 0;
    // The cell's frame (for a column that is not visible, the last visible column's extent).
    virtual void GetCellFrame(ISCListBoxAttributes* iAttributesP, int32 iListBoxRow, uint64 iColumnID,
                              PMRect* oFrame) = 0;
    virtual bool16 HasKeyFocus() = 0;
    // Invalidates the cell (the row's full width for kWholeRowColumnID) inset by (dx, dy) where it meets the
    // visible area; nothing for a column that is not visible. iHasState is not read.
    virtual void InvalidateCellArea(int32 iListBoxRow, uint64 iColumnID, uint16 iHasState, PMReal iDX,
                                    PMReal iDY) = 0;
    // Invalidates from the bottom of the row to the bottom of the visible area.
    virtual void InvalidateBelowRow(int32 iListBoxRow) = 0;
    // The vertical scroll bar's view with a reference added, or null.
    virtual IControlView* GetScrollBarView() = 0;
    // Brings the scroll bars and the scroll offset up to date with the rows and columns.
    virtual void UpdateScrollBars() = 0;
    // The title strip's widget; kInvalidUID until it exists.
    virtual UID* GetTitleStripUID(UID* oUID) = 0;
    // The vertical scroll bar's widget; kInvalidUID when there is none.
    virtual UID* GetScrollBarUID(UID* oUID) = 0;
    // 1: the first row has stripe flag 0; 0: it has stripe flag 1.
    virtual uint32 GetStripeParity() = 0;
    virtual void SetStripeParity(uint32 iParity) = 0;
    // Either colour switches the rows from the default greys to the two stripe colours.
    virtual void SetStripeColor1(const PMRGBColor& iColor) = 0;
    virtual void SetStripeColor2(const PMRGBColor& iColor) = 0;
};

// The rows view's services when the view is one; null otherwise.
inline SCListBoxContentViewServices* ListBoxContentViewOf(IControlView* iViewP) {
    return dynamic_cast<SCListBoxContentViewServices*>(iViewP);
}
