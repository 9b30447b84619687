/*
 * Declares the title strip above a list box's rows, a control view that also takes the header-view
 * services, so the title frame, title rects, pressed column and title buttons are reached through
 * this view.
 */
#pragma once

#include "listbox/SCListBoxHeaderViewServices.h"
#include "sdk/widgets/DVControlView.h"

// The title strip above a list box's rows.
class PCSCListBoxHeaderView : public DVControlView, public SCListBoxHeaderViewServices {
public:
    explicit PCSCListBoxHeaderView(IPMUnknown* iBossP) : DVControlView(iBossP) {}

    PMRect* GetTitleFrame(PMRect* oRect) override;
    void GetTitleRect(uint64 iColumnID, uint16 iEdge, PMRect* oRect) override;
    void SetPressedColumn(uint64 iColumnID, uint16 iEdge) override;
    void HideAllTitleButtons() override;
    void HideSortMarkButtons(uint32 iPriority) override;
};
