#pragma once

#include "framework/frame/PPlugIn.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/views/ListBoxPaintScope.h"
#include "listbox/views/PCSCListBoxContentView.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/WindowList.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/listbox/CellPainterFixture.h"
#include "tests/listbox/FocusableHandler.h"
#include "tests/listbox/views/FakeListBoxParts.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

// A content that records what the rows view asks it to draw, with the rectangles it was given.
class RecordingContent : public PCSCListBoxContent {
public:
    RecordingContent() : PCSCListBoxContent(PMString("rows")) {}

    int32 Compare(int32, int32, const std::vector<SCListBoxSortSpec>&) override { return 0; }
    int32 CountRows() override { return 100; }
    PMReal& GetRowHeight(PMReal& oHeight, ISCListBoxController*, int32) override {
        return oHeight = TheFakeListBoxLayout().rowHeight - 1.0;
    }
    void DrawCell(IGraphicsContext*, const PMRect& iCell, int32 iRow, uint64 iColumnID, uint16 iEnabled,
                  uint16 iSelected, uint16, uint8 iStripe, ISCListBoxController*,
                  IListBoxUtils* iUtilsP) override {
        calls.push_back("Cell " + std::to_string(iRow) + " col " + std::to_string(iColumnID) + " " +
                        Edges(iCell) + " e" + std::to_string(iEnabled) + " s" + std::to_string(iSelected) +
                        " st" + std::to_string(iStripe) + (iUtilsP != nullptr ? "" : " no utils"));
        if (failingCells)
            ReportCellPaintFailure(kCellPainterFileTag, 458);
    }
    void DrawRowBackground(IGraphicsContext*, const PMRect& iRowRect, int32 iRow, uint16, uint16, uint16,
                           uint8, ISCListBoxController*) override {
        calls.push_back("Background " + std::to_string(iRow) + " " + Edges(iRowRect));
    }
    void DrawRow(IGraphicsContext*, const PMRect& iRowRect, int32 iRow, uint16, uint16, uint16, uint8,
                 ISCListBoxController*) override {
        calls.push_back("Row " + std::to_string(iRow) + " " + Edges(iRowRect));
    }
    void GetChildContents(int32 iRow, ISCListBoxController*,
                          std::vector<SCListBoxChildContentInfo>* oChildren) override {
        if (auto found = children.find(iRow); found != children.end())
            *oChildren = found->second;
    }

    static std::string Edges(const PMRect& iRect) {
        std::ostringstream text;
        text << iRect.Left() << " " << iRect.Top() << " " << iRect.Right() << " " << iRect.Bottom();
        return text.str();
    }

    std::vector<std::string> calls;
    std::map<int32, std::vector<SCListBoxChildContentInfo>> children;
    // Each cell reports that it could not be drawn, as a time cell whose formatter fails does.
    bool failingCells = false;
};

// A notes-panel-like panel (0x9B00, 300 x 300) holding one list box (0x9B01 at 10, 20, 210, 220) of the
// kit's rows view, panorama and utilities over the fake attributes and controller, with the kit's title
// strip class, and an event handler that can hold the key focus. Build() makes it from the layout as it
// stands then and opens it; the rows view has then made its title strip and scroll bars. Bug alerts show
// their codes.
class ContentViewFixture : public CellPainterFixture {
protected:
    static constexpr WidgetID kPanel{0x9B00};
    static constexpr WidgetID kListBox{0x9B01};

    void SetUp() override {
        CellPainterFixture::SetUp();
        TheFakeListBoxLayout() = FakeListBoxLayout{};
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<FakeAttributes, ISCListBoxAttributes>(ImplementationID{0x9B01}));
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<FakeController, ISCListBoxController>(ImplementationID{0x9B02}));
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<FocusableHandler, IEventHandler>(ImplementationID{0x9B04}));
    }

    void TearDown() override {
        ListBoxPaint = ListBoxPaintState{};
        CellPainterFixture::TearDown();
    }

    // iData: the list box's stored data, if any, as the layout's "data" value.
    void Build(const std::string& iData = "") {
        const std::string data = iData.empty() ? "" : R"(, "data": )" + iData;
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x9B10", "interfaces": [{"iid": "0x601", "impl": "0x81C53"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x81C22", "impl": "0x9B01"},
                    {"iid": "0x81C23", "impl": "0x9B02"}, {"iid": "0x612", "impl": "0x81C5A"},
                    {"iid": "0x81C29", "impl": "0x81C56"}, {"iid": "0x108", "impl": "0x9B04"}]},
                {"id": "0x81C53", "interfaces": [{"iid": "0x601", "impl": "0x81C59"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x612", "impl": "0x81C5A"}]}
            ],
            "panels": [{"widgetID": "0x9B00", "class": "0x140", "frame": [0, 0, 300, 300], "widgets": [
                {"widgetID": "0x9B01", "class": "0x9B10", "frame": [10, 20, 210, 220],
                 "binding": ["left", "top", "right", "bottom"])" +
                                                            data + R"(}]}]})"));
        TheHost().UI().Panels().Show(kPanel);
    }

    IControlView* Panel() { return TheHost().UI().Panels().Find(kPanel); }
    IControlView* View() { return InterfacePtr<IPanelControlData>(Panel())->FindWidget(kListBox, 1); }
    SCListBoxContentViewServices* Services() { return ListBoxContentViewOf(View()); }
    PCSCListBoxContentView& ContentView() { return *dynamic_cast<PCSCListBoxContentView*>(View()); }
    FakeController& Controller() {
        return *dynamic_cast<FakeController*>(InterfacePtr<ISCListBoxController>(View()).get());
    }
    // The panel's widgets other than the list box: the title strip and the scroll bars, in the order made.
    std::vector<IControlView*> Siblings() {
        InterfacePtr<IPanelControlData> panel(Panel());
        std::vector<IControlView*> siblings;
        for (int32 i = 0; i < panel->Length(); ++i)
            if (panel->GetWidget(i) != View())
                siblings.push_back(panel->GetWidget(i));
        return siblings;
    }

    RecordingContent mContent;
};
