#include "bench/Floors.h"
#include "bench/listbox/OpenListBox.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/CompareContentRows.h"
#include "sdk/widgets/VirtualKey.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using host::ModifierKeys;
using qlry_bench::kShortList;
using qlry_bench::OpenListBox;

// Rows with two numeric keys in scrambled order: column 0 sorts by the first, column 1 by the second,
// which runs the other way.
class NumberedContent : public qlry_bench::FilledContent {
public:
    explicit NumberedContent(int32 iRows) : FilledContent(iRows), mKeys(static_cast<std::size_t>(iRows)) {
        std::mt19937 random(20261213);
        for (int64& key : mKeys)
            key = static_cast<int64>(random() % 1000000);
    }

    int32 Compare(int32 iRowA, int32 iRowB, const std::vector<SCListBoxSortSpec>& iKeys) override {
        for (const SCListBoxSortSpec& key : iKeys) {
            const int64 a = KeyOf(iRowA, key.columnID);
            const int64 b = KeyOf(iRowB, key.columnID);
            if (a != b)
                return (a < b ? -1 : 1) * (key.ascending ? 1 : -1);
        }
        return 0;
    }

private:
    int64 KeyOf(int32 iRow, uint64 iColumnID) const {
        const int64 key = mKeys[static_cast<std::size_t>(iRow)];
        return iColumnID == 0 ? key : -key;
    }

    std::vector<int64> mKeys;
};

// A click on the title of the first, then of the second column, each re-sorting every row by its key.
void title_click_sort(benchmark::State& state) {
    const auto rows = static_cast<int32>(state.range(0));
    OpenListBox listBox(rows);
    NumberedContent content(rows);
    listBox.ShowContent(&content);
    uint64 column = 0;
    for (auto _ : state) {
        column = 1 - column;
        listBox.Click(listBox.TitlePoint(10.0 + 101.0 * static_cast<PMReal>(column)));
    }
    std::vector<SCListBoxSortSpec> keys;
    listBox.Attributes()->GetSortSpecs(&keys);
    if (keys.size() != 1 || keys.front().columnID != column)
        state.SkipWithError("the click did not sort by the column");
    listBox.ShowContent(nullptr);
}

// The least the click cannot avoid: one stable sort of the same rows by the same key.
void floor_stable_sort_by_title(benchmark::State& state) {
    const auto rows = static_cast<int32>(state.range(0));
    NumberedContent content(rows);
    std::vector<int32> order(static_cast<std::size_t>(rows));
    const std::vector<SCListBoxSortSpec> keys = {{0, 1}};
    for (auto _ : state) {
        state.PauseTiming();
        for (int32 row = 0; row < rows; ++row)
            order[static_cast<std::size_t>(row)] = row;
        state.ResumeTiming();
        std::stable_sort(order.begin(), order.end(), [&](int32 iRowA, int32 iRowB) {
            return CompareContentRows({&content, iRowA}, {&content, iRowB}, keys);
        });
        benchmark::DoNotOptimize(order.data());
    }
}

// Rows 0 to 998 selected by an extend-drag that goes on: each move over row 999 and back adds or drops one
// row. The list shows rows 985 to 1014 (or its end).
void DragSelectMove(benchmark::State& state, int32 iRows) {
    OpenListBox listBox(iRows);
    listBox.Attributes()->SetMultipleSelection(1);
    listBox.Attributes()->SetMaxSelectionCount(-4);
    listBox.Click(listBox.RowPoint(0));
    listBox.ScrollToRow(std::min(985, iRows - qlry_bench::kScreenRows));
    host::Window& window = listBox.Window();
    window.PressMouse(listBox.RowPoint(998), ModifierKeys::kExtend);
    int32 row = 998;
    for (auto _ : state) {
        row = row == 998 ? 999 : 998;
        window.MoveMouse(listBox.RowPoint(row));
    }
    window.ReleaseMouse(listBox.RowPoint(row), ModifierKeys::kExtend);
    std::vector<int32> selected;
    listBox.Controller()->GetSelectedRows(&selected);
    if (static_cast<int32>(selected.size()) != row + 1)
        state.SkipWithError("the drag did not select the range");
}

void drag_select_move(benchmark::State& state) {
    DragSelectMove(state, static_cast<int32>(state.range(0)));
}

void floor_drag_select_move_in_1000_rows(benchmark::State& state) {
    DragSelectMove(state, kShortList);
}

// The down and the up arrow by turns on a list whose selection stands in the middle: each moves it by one
// row and scrolls it into view.
void ArrowKey(benchmark::State& state, int32 iRows) {
    OpenListBox listBox(iRows);
    listBox.ScrollToRow(iRows / 2);
    listBox.Click(listBox.RowPoint(iRows / 2));
    host::Window& window = listBox.Window();
    bool down = true;
    for (auto _ : state) {
        window.PressKey(down ? kVirtualDownArrowKey : kVirtualUpArrowKey);
        down = !down;
    }
    std::vector<int32> selected;
    listBox.Controller()->GetSelectedRows(&selected);
    if (selected.size() != 1)
        state.SkipWithError("the arrows did not move the selection");
}

void arrow_key(benchmark::State& state) {
    ArrowKey(state, static_cast<int32>(state.range(0)));
}

void floor_arrow_key_in_1000_rows(benchmark::State& state) {
    ArrowKey(state, kShortList);
}

// One wheel step down and one up by turns, in the middle of the list.
void WheelStep(benchmark::State& state, int32 iRows) {
    OpenListBox listBox(iRows);
    listBox.ScrollToRow(iRows / 2);
    host::Window& window = listBox.Window();
    const PMPoint point = listBox.RowPoint(iRows / 2);
    PMReal amount = -1.0;
    for (auto _ : state) {
        window.TurnWheel(point, PMPoint(0.0, amount));
        amount = -amount;
    }
    if (GetPanoramaScrollOffset(listBox.Panorama()).Y() < 1.0)
        state.SkipWithError("the wheel did not scroll");
}

void wheel_step(benchmark::State& state) {
    WheelStep(state, static_cast<int32>(state.range(0)));
}

void floor_wheel_step_in_1000_rows(benchmark::State& state) {
    WheelStep(state, kShortList);
}

// The mouse moves over the title strip, by turns onto a column's right edge (the resize cursor) and onto the
// middle of a title.
void HoverTitle(benchmark::State& state, int32 iRows) {
    OpenListBox listBox(iRows);
    host::Window& window = listBox.Window();
    const PMPoint edge = listBox.TitlePoint(201.0);
    const PMPoint title = listBox.TitlePoint(250.0);
    bool onEdge = true;
    for (auto _ : state) {
        window.MoveMouse(onEdge ? edge : title);
        onEdge = !onEdge;
    }
    window.MoveMouse(edge);
    if (window.CurrentCursor().cursorID != 278)
        state.SkipWithError("no resize cursor at the edge");
}

void hover_title(benchmark::State& state) {
    HoverTitle(state, static_cast<int32>(state.range(0)));
}

void floor_hover_title_in_1000_rows(benchmark::State& state) {
    HoverTitle(state, kShortList);
}

} // namespace

// A title click costs one stable sort of the rows and little more.
BENCHMARK(title_click_sort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(title_click_sort, floor_stable_sort_by_title);
QLRY_BENCHMARK_GOAL(title_click_sort, "within 2x");
BENCHMARK(floor_stable_sort_by_title)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A move of a range selection costs what the range holds, not what the list holds.
BENCHMARK(drag_select_move)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(drag_select_move, floor_drag_select_move_in_1000_rows);
QLRY_BENCHMARK_GOAL(drag_select_move, "within 3x");
BENCHMARK(floor_drag_select_move_in_1000_rows)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
// Keys, the wheel and the hover cost the same in a list of any length.
BENCHMARK(arrow_key)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(arrow_key, floor_arrow_key_in_1000_rows);
QLRY_BENCHMARK_GOAL(arrow_key, "within 1.2x");
BENCHMARK(floor_arrow_key_in_1000_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(wheel_step)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(wheel_step, floor_wheel_step_in_1000_rows);
QLRY_BENCHMARK_GOAL(wheel_step, "within 1.2x");
BENCHMARK(floor_wheel_step_in_1000_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(hover_title)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(hover_title, floor_hover_title_in_1000_rows);
QLRY_BENCHMARK_GOAL(hover_title, "flat: about 1x");
BENCHMARK(floor_hover_title_in_1000_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
