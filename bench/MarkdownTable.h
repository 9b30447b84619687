#pragma once

#include "bench/RunFigures.h"

#include <ostream>
#include <vector>

namespace qlry_bench {

// The table of the latest figures in docs/performance.md: a line with the date (UTC), the build and the
// load, then one row per benchmark and size with its CPU time, its floor's, the ratio and its goal. Runs
// of a family that is only a floor show in their benchmarks' floor column, not as rows of their own. With
// repetitions the medians stand for them.
void PrintMarkdownTable(std::ostream& out, const std::vector<Run>& runs,
                        const std::vector<double>& loadAverage);

} // namespace qlry_bench
