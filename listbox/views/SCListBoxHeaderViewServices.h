#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/IControlView.h"

// What the title strip of a list box does for the attributes, the tracker and the cursor provider beyond
// being a view. They reach it as the control view of the title-strip widget (ListBoxHeaderViewOf), whose
// UID the rows view keeps.
class SCListBoxHeaderViewServices {
public:
    virtual ~SCListBoxHeaderViewServices() = default;

    // The strip's frame.
    virtual PMRect* GetTitleFrame(PMRect* oRect) = 0;
    // The title's rectangle in the strip; with iEdge set only its right edge area (column resize).
    virtual void GetTitleRect(uint64 iColumnID, uint16 iEdge, PMRect* oRect) = 0;
    // Paints the title pressed (at its edge with iEdge set); kInvalidColumnID releases it.
    virtual void SetPressedColumn(uint64 iColumnID, uint16 iEdge) = 0;
    // Hides the ten sort-mark buttons.
    virtual void HideAllTitleButtons() = 0;
    // Hides the two sort-mark buttons of the sort priority (1..5).
    virtual void HideSortMarkButtons(uint32 iPriority) = 0;
};

// The title strip's services when the view is one; null otherwise.
inline SCListBoxHeaderViewServices* ListBoxHeaderViewOf(IControlView* iViewP) {
    return dynamic_cast<SCListBoxHeaderViewServices*>(iViewP);
}
