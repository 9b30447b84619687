#pragma once

#include "framework/widgets/HostObjects.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "listbox/views/SCListBoxHeaderViewServices.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/DVControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanorama.h"

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// What the list box asked of its views, in one log: "Cell 3 10" (InvalidateCellArea of row 3, column 10;
// "row" for the whole row, "inset dx dy" when not 0), "Invalidate" (the whole view) or "Invalidate l t r b",
// "UpdateScrollBars", "OnContentCleared", "DrawRow 2 row", "Below 4" (InvalidateBelowRow); the title strip's
// invalidations as "Title ...".
class ListBoxViewLog {
public:
    static inline std::vector<std::string> sLines;

    static std::string Column(uint64 iColumnID) {
        if (iColumnID == kWholeRowColumnID)
            return "row";
        return iColumnID == kInvalidColumnID ? "none" : std::to_string(iColumnID);
    }
    // Where the visible column lies from x 0.0 on, the columns one scaled width and a 1.0 line apart; none
    // for a column that is not visible.
    static std::optional<std::pair<PMReal, PMReal>> ColumnExtent(ISCListBoxAttributes* iAttributesP,
                                                                 uint64 iColumnID) {
        std::vector<uint64> columnIDs;
        iAttributesP->GetVisibleColumnIDs(&columnIDs);
        PMReal left = 0.0;
        for (uint64 columnID : columnIDs) {
            PMReal width = 0.0;
            iAttributesP->GetColumnWidth(width, columnID, 1);
            if (columnID == iColumnID)
                return std::pair(left, left + width);
            left += width + 1.0;
        }
        return std::nullopt;
    }
    static std::string Invalidation(const char* iPrefix, const PMRect* iContentP) {
        std::ostringstream line;
        line << iPrefix << "Invalidate";
        if (iContentP)
            line << ' ' << iContentP->Left() << ' ' << iContentP->Top() << ' ' << iContentP->Right() << ' '
                 << iContentP->Bottom();
        return line.str();
    }
};

// A rows view that records what the controller asks of it; the stripe settings and the title strip's UID
// are kept, and it has the key focus while the list box's event handler holds it.
class RecordingRowsView : public DVControlView, public SCListBoxContentViewServices {
public:
    using DVControlView::DVControlView;

    void Invalidate(const PMRect* iContentP) override {
        ListBoxViewLog::sLines.push_back(ListBoxViewLog::Invalidation("", iContentP));
        DVControlView::Invalidate(iContentP);
    }
    void DrawRow(IGraphicsContext*, int32 iListBoxRow, uint64 iColumnID) override {
        ListBoxViewLog::sLines.push_back("DrawRow " + std::to_string(iListBoxRow) + " " +
                                         ListBoxViewLog::Column(iColumnID));
    }
    void OnContentCleared() override { ListBoxViewLog::sLines.push_back("OnContentCleared"); }
    // The cell as the rows lie (the controller's row tops) and the visible columns one scaled width and a 1.0
    // line apart from x 0.0.
    void GetCellFrame(ISCListBoxAttributes* iAttributesP, int32 iListBoxRow, uint64 iColumnID,
                      PMRect* oFrame) override {
        ListBoxViewLog::sLines.push_back("GetCellFrame");
        const InterfacePtr<ISCListBoxController> controller(this);
        if (!oFrame || !iAttributesP || !controller || iListBoxRow < 0 ||
            iListBoxRow >= controller->CountRows())
            return;
        PMReal top = 0.0;
        PMReal bottom = 0.0;
        controller->GetRowTop(top, iListBoxRow);
        controller->GetRowTop(bottom, iListBoxRow + 1);
        if (const auto extent = ListBoxViewLog::ColumnExtent(iAttributesP, iColumnID))
            *oFrame = PMRect(extent->first, top, extent->second, bottom);
    }
    bool16 HasKeyFocus() override {
        const InterfacePtr<IApplication> application(QueryApplication());
        const InterfacePtr<IKeyFocus> keyFocus(application.get());
        const InterfacePtr<IEventHandler> handler(this);
        return keyFocus && handler && keyFocus->GetKeyFocusHolder() == handler.get() ? kTrue : kFalse;
    }
    void InvalidateCellArea(int32 iListBoxRow, uint64 iColumnID, uint16, PMReal iDX, PMReal iDY) override {
        std::ostringstream line;
        line << "Cell " << iListBoxRow << ' ' << ListBoxViewLog::Column(iColumnID);
        if (iDX != 0.0 || iDY != 0.0)
            line << " inset " << iDX << ' ' << iDY;
        ListBoxViewLog::sLines.push_back(line.str());
    }
    void InvalidateBelowRow(int32 iListBoxRow) override {
        ListBoxViewLog::sLines.push_back("Below " + std::to_string(iListBoxRow));
    }
    IControlView* GetScrollBarView() override { return nullptr; }
    void UpdateScrollBars() override { ListBoxViewLog::sLines.push_back("UpdateScrollBars"); }
    UID* GetTitleStripUID(UID* oUID) override {
        *oUID = titleStripUID;
        return oUID;
    }
    UID* GetScrollBarUID(UID* oUID) override { return oUID; }
    uint32 GetStripeParity() override { return stripeParity; }
    void SetStripeParity(uint32 iParity) override { stripeParity = iParity; }
    void SetStripeColor1(const PMRGBColor& iColor) override { stripeColors[0] = iColor; }
    void SetStripeColor2(const PMRGBColor& iColor) override { stripeColors[1] = iColor; }

    UID titleStripUID = kInvalidUID;
    uint32 stripeParity = 1;
    PMRGBColor stripeColors[2];
};

// The title strip's view, recording its invalidations; its title buttons are none.
class RecordingTitleStripView : public DVControlView, public SCListBoxHeaderViewServices {
public:
    using DVControlView::DVControlView;

    PMRect* GetTitleFrame(PMRect* oRect) override {
        *oRect = GetFrame();
        return oRect;
    }
    // The title's rectangle as the list box's attributes lay the visible columns: one scaled width and a
    // 1.0 line apart, as high as the strip.
    void GetTitleRect(uint64 iColumnID, uint16, PMRect* oRect) override {
        const InterfacePtr<IPanorama> panorama(this);
        PCSCListBoxPanorama* linkedP = ListBoxPanoramaOf(panorama.get())->GetLinkedPanorama();
        const InterfacePtr<ISCListBoxAttributes> attributes(static_cast<IPanorama*>(linkedP));
        if (const auto extent = ListBoxViewLog::ColumnExtent(attributes.get(), iColumnID))
            *oRect = PMRect(extent->first, 0.0, extent->second, GetFrame().Height());
    }
    void SetPressedColumn(uint64 iColumnID, uint16) override {
        titleCalls.push_back("Pressed " + ListBoxViewLog::Column(iColumnID));
    }
    void HideAllTitleButtons() override { titleCalls.push_back("HideAllTitleButtons"); }
    void HideSortMarkButtons(uint32) override {}

    void Invalidate(const PMRect* iContentP) override {
        ListBoxViewLog::sLines.push_back(ListBoxViewLog::Invalidation("Title ", iContentP));
        DVControlView::Invalidate(iContentP);
    }

    // What the tracker asked of the strip: "Pressed 10", "Pressed none", "HideAllTitleButtons".
    std::vector<std::string> titleCalls;
};
