#pragma once

#include "framework/frame/PPlugIn.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/ListBoxTitleButtons.h"
#include "listbox/views/PCSCListBoxHeaderView.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/base/OperationLog.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"
#include "tests/listbox/CellPainterFixture.h"

#include <sstream>
#include <string>
#include <vector>

// A panel (0x9C00, 300 x 200) with a group (0x9C02 at 5, 10, 295, 190) that holds the ten sort-mark buttons,
// hidden, and, above it, a list box of the kit's own parts (0x9C01 at 10, 15, 260, 165). The list box has a
// title height of 20.0, title style 1 (the sort marks are the buttons), no scroll bars and no columns: its
// rows view makes the title strip (10, 15, 260, 35 in the panel) when the panel is built. Bug alerts show
// their codes.
class HeaderViewFixture : public CellPainterFixture {
protected:
    static constexpr WidgetID kPanel{0x9C00};
    static constexpr WidgetID kListBox{0x9C01};

    void SetUp() override {
        CellPainterFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
    }

    // Builds and opens the panel; iTitleStyle is the attributes' stored title style.
    void Build(int iTitleStyle = 1) {
        std::string buttons;
        for (const WidgetID button : kTitleButtonWidgetIDs) {
            std::ostringstream id;
            id << std::hex << std::uppercase << button.Get();
            buttons += R"(, {"widgetID": "0x)" + id.str() +
                       R"(", "class": "0x143", "frame": [0, 0, 11, 19], "visible": false})";
        }
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x9C10", "interfaces": [{"iid": "0x601", "impl": "0x81C53"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x81C22", "impl": "0x81C52"},
                    {"iid": "0x81C23", "impl": "0x81C54"}, {"iid": "0x612", "impl": "0x81C5A"},
                    {"iid": "0x81C29", "impl": "0x81C56"}]},
                {"id": "0x81C53", "interfaces": [{"iid": "0x601", "impl": "0x81C59"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x612", "impl": "0x81C5A"}]}
            ],
            "panels": [{"widgetID": "0x9C00", "class": "0x140", "frame": [0, 0, 300, 200], "widgets": [
                {"widgetID": "0x9C02", "class": "0x140", "frame": [5, 10, 295, 190], "widgets": [)" +
                                                            buttons.substr(2) + R"(]},
                {"widgetID": "0x9C01", "class": "0x9C10", "frame": [10, 15, 260, 165],
                 "data": {"0x81C52": [{"flag": false}, {"real": 20.0}, {"flag": false}, {"real": 0.0},
                    {"real": 18.0}, {"flag": false}, {"i32": 0}, {"flag": false}, {"flag": false},
                    {"flag": false}, {"i32": 1}, {"flag": false}, {"flag": true}, {"flag": false},
                    {"i32": -1}, {"i32": -1}, {"real": 0.0}, {"real": 0.0}, {"i32": )" +
                                                            std::to_string(iTitleStyle) + R"(}, {"i32": 0},
                    {"flag": false}]}}]}]})"));
        TheHost().UI().Panels().Show(kPanel);
        TheHost().WidgetCalls().Clear();
    }

    IControlView* Panel() { return TheHost().UI().Panels().Find(kPanel); }
    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(Panel())->FindWidget(iWidgetID, 9);
    }
    IControlView* RowsView() { return Widget(kListBox); }
    InterfacePtr<ISCListBoxAttributes> Attributes() { return InterfacePtr<ISCListBoxAttributes>(RowsView()); }
    InterfacePtr<ISCListBoxController> Controller() { return InterfacePtr<ISCListBoxController>(RowsView()); }
    IControlView* TitleStripView() {
        UID uid = kInvalidUID;
        ListBoxContentViewOf(RowsView())->GetTitleStripUID(&uid);
        return InterfacePtr<IControlView>(
                   static_cast<IControlView*>(
                       GetDataBase(RowsView())->Instantiate(uid, IControlView::kDefaultIID)))
            .get();
    }
    PCSCListBoxHeaderView& Strip() { return dynamic_cast<PCSCListBoxHeaderView&>(*TitleStripView()); }
    IControlView* Button(size_t iIndex) { return Widget(kTitleButtonWidgetIDs[iIndex]); }

    // Visible columns of the widths given, IDs 1, 2, ... in order, each titled "C<ID>" and left-aligned.
    void AddColumns(const std::vector<PMReal>& iWidths) {
        for (size_t index = 0; index < iWidths.size(); ++index)
            Attributes()->AddColumn(index + 1, PMString(("C" + std::to_string(index + 1)).c_str()), 1,
                                    iWidths[index], 5.0, 5);
    }

    // Draws the whole strip into the recording port, which is cleared first.
    void DrawStrip() {
        Port().Clear();
        Strip().Draw(Port().AsViewPort(), nullptr);
    }

    static std::string Edges(const PMRect& iRect) {
        std::ostringstream text;
        text << iRect.Left() << " " << iRect.Top() << " " << iRect.Right() << " " << iRect.Bottom();
        return text.str();
    }
};
