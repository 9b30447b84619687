#include "bench/Floors.h"
#include "bench/listbox/OpenListBox.h"

#include <benchmark/benchmark.h>

namespace {

using qlry_bench::kScreenRows;
using qlry_bench::OpenListBox;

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
QLRY_BENCHMARK_GOAL(paint_screen_top, "the same at 1,000 and 100,000 rows, top and bottom, within 20 %");
BENCHMARK(PaintScreenBottom)->Name("paint_screen_bottom")->Arg(1000)->Arg(100000);
QLRY_BENCHMARK_GOAL(paint_screen_bottom, "the same at 1,000 and 100,000 rows, top and bottom, within 20 %");
