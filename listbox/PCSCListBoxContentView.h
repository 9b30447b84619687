/*
 * Declares the rows view as a DVControlView that also carries the list box's content-view
 * services. The controller finds those services from this view and calls them to clear content,
 * invalidate cells and set stripes.
 */
#pragma once

#include "listbox/SCListBoxContentViewServices.h"
#include "sdk/widgets/DVControlView.h"

// The rows view of a list box: paints the rows and owns the title strip and the scroll bars beside it.
class PCSCListBoxContentView : public DVControlView, public SCListBoxContentViewServices {
public:
    // Only DVControlView receives the boss; the services base is default-constructed.
    explicit PCSCListBoxContentView(IPMUnknown* iBossP) : DVControlView(iBossP) {}

    void DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow, uint64 iColumnID) override;
    void OnContentCleared() override;
    void GetCellFrame(ISCListBoxAttributes* iAttributesP, int32 iListBoxRow, uint64 iColumnID,
                      PMRect* oFrame) override;
    bool16 HasKeyFocus() override;
    // iHasState comes from the controller's ReadCellState for the cell, or from the union over the
    // visible columns for a whole row.
    void InvalidateCellArea(int32 iListBoxRow, uint64 iColumnID, uint16 iHasState, PMReal iDX,
                            PMReal iDY) override;
    void InvalidateBelowRow(int32 iListBoxRow) override;
    IControlView* GetScrollBarView() override;
    void UpdateScrollBars() override;
    UID* GetTitleStripUID(UID* oUID) override;
    UID* GetScrollBarUID(UID* oUID) override;
    uint32 GetStripeParity() override;
    void SetStripeParity(uint32 iParity) override;
    void SetStripeColor1(const PMRGBColor& iColor) override;
    void SetStripeColor2(const PMRGBColor& iColor) override;
};
