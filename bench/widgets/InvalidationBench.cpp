#include "bench/Floors.h"

#include "runtime/Host.h"
#include "runtime/graphics/ports/CountingViewPort.h"
#include "runtime/graphics/regions/RectangleList.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/WindowList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A grid of cells as a list box shows them: 100 columns of 10 units, 100 rows of 30 units.
constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr PMReal kCellWidth = 10;
constexpr PMReal kCellHeight = 30;

// The cells to invalidate, scattered over the grid (every seventh cell, round and round), none twice
// while fewer than the grid holds.
std::vector<PMRect> ScatteredCells(int64_t count) {
    std::vector<PMRect> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t cell = (i * 7) % (kColumns * kRows);
        const PMReal left = static_cast<double>(cell % kColumns) * kCellWidth;
        const PMReal top = static_cast<double>(cell / kColumns) * kCellHeight;
        cells.emplace_back(left, top, left + kCellWidth, top + kCellHeight);
    }
    return cells;
}

// An open panel whose one widget covers the grid, painting into a port that only counts.
class OpenGridPanel {
public:
    OpenGridPanel() {
        mHost.LoadResources(host::ResourceSet::FromJson(R"({
            "panels": [{"widgetID": "0x10", "class": "0x140", "frame": [0, 0, 1000, 3000], "widgets": [
                {"widgetID": "0x11", "class": "0x140", "frame": [0, 0, 1000, 3000]}]}]})"));
        mHost.UI().Panels().Show(WidgetID{0x10});
        mWindow = mHost.Desktop().Windows().Find(WidgetID{0x10});
        mWindow->SetPort(&mPort);
        mWindow->Paint();
        IControlView* panel = mHost.UI().Panels().Find(WidgetID{0x10});
        mGrid = InterfacePtr<IPanelControlData>(panel)->FindWidget(WidgetID{0x11}, 1);
    }

    IControlView* Grid() const { return mGrid; }
    host::Window& Window() const { return *mWindow; }

private:
    host::Host mHost;
    host::CountingViewPort mPort;
    host::Window* mWindow = nullptr;
    IControlView* mGrid = nullptr; // held by the panel
};

void InvalidateScatteredCellsThenPaint(benchmark::State& state) {
    OpenGridPanel panel;
    const std::vector<PMRect> cells = ScatteredCells(state.range(0));
    for (auto _ : state) {
        for (const PMRect& cell : cells)
            panel.Grid()->Invalidate(&cell);
        panel.Window().Paint();
    }
}

// The least the same work cannot avoid: each cell's window rectangle collected once, and one pass over
// them as a paint makes.
void FloorCollectCells(benchmark::State& state) {
    const std::vector<PMRect> cells = ScatteredCells(state.range(0));
    std::vector<RECT> collected;
    for (auto _ : state) {
        collected.clear();
        for (const PMRect& cell : cells)
            collected.push_back(host::EnclosingRect(cell));
        long area = 0;
        for (const RECT& each : collected)
            area += (each.right - each.left) * (each.bottom - each.top);
        benchmark::DoNotOptimize(area);
    }
}

} // namespace

// A sort or a filter invalidates a cell per changed row; the region keeps them apart, and the cost of
// collecting them must stay near a plain list's. The counting port never reads its clip, so the joining of
// the cells, which a port that clips pays when it places the first view, is not part of the figure.
BENCHMARK(FloorCollectCells)->Arg(1000)->Arg(10000);
BENCHMARK(InvalidateScatteredCellsThenPaint)->Arg(1000)->Arg(10000);
QLRY_BENCHMARK_FLOOR(InvalidateScatteredCellsThenPaint, FloorCollectCells);
QLRY_BENCHMARK_GOAL(InvalidateScatteredCellsThenPaint, "10x at 10,000; 1,000 to 10,000 within 15x");
