#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/SCListBoxHeaderViewServices.h"
#include "listbox/views/SCListBoxTitleContext.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/DVControlView.h"

class IGraphicsContext;
class IPanelControlData;

// The title strip above a list box's rows: one title per visible column at the places of the rows' cells,
// the pressed title in its own shade, and the client's sort-mark buttons moved over the titles of the sort
// keys. It reaches the list box only through its panorama's link to the rows view's panorama; until the
// rows view made that link it draws nothing and its title rectangles are its frame.
class PCSCListBoxHeaderView : public DVControlView, public SCListBoxHeaderViewServices {
public:
    explicit PCSCListBoxHeaderView(IPMUnknown* iBossP) : DVControlView(iBossP) {}

    void SetFrame(const PMRect& iFrame, bool16 iInvalidate = kTrue) override;
    void Resize(const PMPoint& iDimensions, bool16 iInvalidate = kTrue) override;
    void MoveTo(const PMPoint& iLeftTop, bool16 iInvalidate = kTrue) override;
    void Draw(IViewPort* iViewPortP, HRGN iRegion) override;
    void ParentsVisibleStateChanged(bool16 iVisible) override;
    void ParentsEnableStateChanged(bool16 iEnabled, bool16 iInvalidate) override;

    PMRect* GetTitleFrame(PMRect* oRect) override;
    // Draws the column's title icon, if it has one, and makes room for it in the text rectangle. A sorted
    // column's icon and text go to the left, beside the sort mark.
    virtual void DrawTitleIcon(IGraphicsContext* iGraphicsContextP, SCListBoxTitleContext& ioTitle);

    void GetTitleRect(uint64 iColumnID, uint16 iEdge, PMRect* oRect) override;
    void SetPressedColumn(uint64 iColumnID, uint16 iEdge) override;
    void HideAllTitleButtons() override;
    void HideSortMarkButtons(uint32 iPriority) override;

    // Shows the sort-mark button of the title's sort key over the right end of its title, and hides the
    // button of the other direction; the title strip's painter calls it for each sorted title.
    void PlaceSortMarkButtons(const SCListBoxTitleContext& iTitle);

private:
    // Finds and records the nearest widget above the strip whose panel holds the first sort-mark button.
    void LocateTitleButtonPanel();
    // The panel data of the recorded widget above the strip; null when none is recorded or found.
    InterfacePtr<IPanelControlData> FindTitleButtonPanel();
    void HideTitleButton(WidgetID iButtonID);

    uint16 mPressedAtEdge = 0;
    uint64 mPressedColumnID = kInvalidColumnID;
    WidgetID mButtonPanelWidgetID{0};
};

// The unit under which the title strip reports.
inline constexpr FileTag kHeaderViewFileTag = MakeFileTag("*LHV");
