#include "bench/Floors.h"
#include "bench/listbox/OpenListBox.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "sdk/widgets/IPanorama.h"

#include <benchmark/benchmark.h>

namespace {

using qlry_bench::kShortList;
using qlry_bench::OpenListBox;

// One page step down to the end of a list of iRows rows: the page asked for, then the scroll by it.
void ScrollPageAtEnd(benchmark::State& state, int32 iRows) {
    OpenListBox listBox(iRows);
    IPanorama* panorama = listBox.Panorama();
    PMPoint page;
    panorama->GetPanoramaDeltaMultiple(page);
    const PMReal end = iRows * qlry_bench::kRowPitch - qlry_bench::kRowsViewHeight;
    const PMPoint pageBeforeEnd(0.0, end - page.Y());
    for (auto _ : state) {
        ScrollPanoramaTo(panorama, pageBeforeEnd, 1, nullptr);
        PMPoint step;
        panorama->GetPanoramaDeltaMultiple(step);
        benchmark::DoNotOptimize(panorama->ScrollBy(step, 1, nullptr));
    }
    if (GetPanoramaScrollOffset(panorama).Y() != end)
        state.SkipWithError("the page step did not reach the end");
}

void scroll_page(benchmark::State& state) {
    ScrollPageAtEnd(state, static_cast<int32>(state.range(0)));
}

// The same step in a list of 1,000 rows, whatever N.
void floor_scroll_page_of_1000_rows(benchmark::State& state) {
    ScrollPageAtEnd(state, kShortList);
}

} // namespace

// A page step costs the same at the end of any list: the bounds and the row tops are not summed from row 0.
BENCHMARK(scroll_page)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(scroll_page, floor_scroll_page_of_1000_rows);
QLRY_BENCHMARK_GOAL(scroll_page, "within 1.2x at 100,000");
BENCHMARK(floor_scroll_page_of_1000_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
