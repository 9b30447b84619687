#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/CellFillPainters.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "runtime/Host.h"
#include "runtime/graphics/CountingViewPort.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/widgets/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 5;
constexpr int kScreenRows = 30;
// Row height 20.0: rows stand 19.0 apart, so 30 rows fill 570.0 below the 18.0 of the title strip.
constexpr PMReal kRowPitch = 19.0;

// Rows that fill each cell with one colour: the least a content can draw.
class FilledContent : public PCSCListBoxContent {
public:
    explicit FilledContent(int32 iRows) : PCSCListBoxContent(PMString("bench")), mRows(iRows) {}

    int32 Compare(int32, int32, const std::vector<SCListBoxSortSpec>&) override { return 0; }
    int32 CountRows() override { return mRows; }
    void DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32, uint64, uint16, uint16,
                  uint16, uint8, ISCListBoxController*, IListBoxUtils*) override {
        FillCellRGB(iGraphicsContextP, iCell, PMRGBColor{0.2, 0.4, 0.6}, -1.0);
    }

private:
    int32 mRows;
};

// The stored layout of a list box of five visible columns 100.0 wide, row and title height 20.0 and 18.0,
// no scroll bars, in the layout's "data" form.
std::string StoredLayout() {
    std::string values = R"([{"flag": false}, {"real": 18.0}, {"flag": false}, {"real": 0.0}, {"real": 20.0},
        {"flag": false}, {"i32": 0}, {"flag": false}, {"flag": false}, {"flag": false}, {"i32": 1}, {"flag": false},
        {"flag": true}, {"flag": false}, {"i32": 0}, {"i32": 0}, {"real": 0.0}, {"real": 0.0}, {"i32": 0},
        {"i32": 5})";
    for (int column = 0; column < kColumns; ++column)
        values += R"(, {"i32": 0}, {"i32": )" + std::to_string(column) +
                  R"(}, {"string": "title"}, {"i32": )" + std::to_string(column + 1) +
                  R"(}, {"real": 100.0}, {"real": 20.0}, {"flag": true}, {"i32": 0},
                  {"i32": 0}, {"real": 0.0}, {"real": 0.0}, {"real": 0.0}, {"real": 0.0}, {"flag": true},
                  {"i16": 5}, {"i16": 0}, {"flag": true})";
    return values + R"(, {"flag": false}])";
}

// An open panel with one list box of the kit showing iRows rows, one screen of 30 rows high, painted into a
// port that only counts.
class OpenListBox {
public:
    explicit OpenListBox(int32 iRows) : mContent(iRows) {
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        mHost.LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x81C52", "interfaces": [{"iid": "0x601", "impl": "0x81C53"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x81C22", "impl": "0x81C52"},
                    {"iid": "0x81C23", "impl": "0x81C54"}, {"iid": "0x612", "impl": "0x81C5A"},
                    {"iid": "0x81C29", "impl": "0x81C56"}]},
                {"id": "0x81C53", "interfaces": [{"iid": "0x601", "impl": "0x81C59"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x612", "impl": "0x81C5A"}]}
            ],
            "panels": [{"widgetID": "0x9C00", "class": "0x140", "frame": [0, 0, 520, 588], "widgets": [
                {"widgetID": "0x9C01", "class": "0x81C52", "frame": [0, 0, 520, 588], "data": {"0x81C52": )" +
                                                        StoredLayout() + R"(}}]}]})"));
        mHost.UI().Panels().Show(WidgetID{0x9C00});
        mView = InterfacePtr<IPanelControlData>(mHost.UI().Panels().Find(WidgetID{0x9C00}))
                    ->FindWidget(WidgetID{0x9C01}, 1);
        InterfacePtr<ISCListBoxController>(mView)->SetContent(&mContent, 0);
    }
    ~OpenListBox() { InterfacePtr<ISCListBoxController>(mView)->SetContent(nullptr, 0); }
    OpenListBox(const OpenListBox&) = delete;
    OpenListBox& operator=(const OpenListBox&) = delete;

    // Shows the screen whose first row is iRow.
    void ScrollToRow(int32 iRow) {
        InterfacePtr<IPanorama> panorama(mView);
        ScrollPanoramaTo(panorama.get(), PMPoint(0.0, iRow * kRowPitch), 1, nullptr);
    }
    void Paint() { mView->Draw(mPort.AsViewPort(), nullptr); }
    uint64 Fills() const { return mPort.Calls(host::CountingViewPort::Operation::kFillRect); }

private:
    host::Host mHost;
    FilledContent mContent;
    host::CountingViewPort mPort;
    IControlView* mView = nullptr; // held by the panel
};

void PaintScreenAt(benchmark::State& state, bool iAtEnd) {
    const auto rows = static_cast<int32>(state.range(0));
    OpenListBox listBox(rows);
    listBox.ScrollToRow(iAtEnd ? rows - kScreenRows : 0);
    for (auto _ : state)
        listBox.Paint();
    state.counters["fills/paint"] =
        static_cast<double>(listBox.Fills()) / static_cast<double>(state.iterations());
}

void PaintScreenTop(benchmark::State& state) {
    PaintScreenAt(state, /*iAtEnd=*/false);
}

void PaintScreenBottom(benchmark::State& state) {
    PaintScreenAt(state, /*iAtEnd=*/true);
}

} // namespace

// One screen of a list box costs the same whatever the list's length and wherever it is scrolled to.
BENCHMARK(PaintScreenTop)->Name("paint_screen_top")->Arg(1000)->Arg(100000);
BENCHMARK(PaintScreenBottom)->Name("paint_screen_bottom")->Arg(1000)->Arg(100000);
