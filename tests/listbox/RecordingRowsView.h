#pragma once

#include "framework/widgets/HostObjects.h"
#include "listbox/ListBoxColumnID.h"
#include "listbox/SCListBoxContentViewServices.h"
#include "listbox/SCListBoxHeaderViewServices.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/DVControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"

#include <sstream>
#include <string>
#include <vector>

// What the list box asked of its views, in one log: "Cell 3 10" (InvalidateCellArea of row 3, column 10;
// "row" for the whole row, "inset dx dy" when not 0), "Invalidate" (the whole view) or "Invalidate l t r b",
// "UpdateScrollBars", "OnContentCleared", "DrawRow 2 row"; the title strip's invalidations as "Title ...".
class ListBoxViewLog {
public:
    static inline std::vector<std::string> sLines;

    static std::string Column(uint64 iColumnID) {
        return iColumnID == kWholeRowColumnID ? "row" : std::to_string(iColumnID);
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
    void GetCellFrame(ISCListBoxAttributes*, int32, uint64, PMRect*) override {
        ListBoxViewLog::sLines.push_back("GetCellFrame");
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
    void InvalidateBelowRow(int32) override {}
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
    void GetTitleRect(uint64, uint16, PMRect*) override {}
    void SetPressedColumn(uint64, uint16) override {}
    void HideAllTitleButtons() override {}
    void HideSortMarkButtons(uint32) override {}

    void Invalidate(const PMRect* iContentP) override {
        ListBoxViewLog::sLines.push_back(ListBoxViewLog::Invalidation("Title ", iContentP));
        DVControlView::Invalidate(iContentP);
    }
};
