#pragma once

#include <string>

// The floor of a benchmark: another benchmark of the same run that does the least the measured work
// cannot avoid (for a lookup by UID: a hash-map find and a reference on the object found). The table shows
// each benchmark's CPU time as a ratio to its floor's run with the same arguments, so a change of machine or
// load shifts both alike.
namespace qlry_bench {

// Records that the runs of the benchmark family are compared with the runs of the floor family.
// Answers true, so that QLRY_BENCHMARK_FLOOR can record it from a static initialiser.
bool CompareWithFloor(const std::string& family, const std::string& floorFamily);

// The floor family of a family, or null when it has none.
const std::string* FloorOf(const std::string& family);

} // namespace qlry_bench

// Beside the BENCHMARK lines: QLRY_BENCHMARK_FLOOR(DataBaseInstantiate, FloorFindAndReference);
#define QLRY_BENCHMARK_FLOOR(family, floorFamily)                                                            \
    [[maybe_unused]] static const bool qlry_floor_of_##family =                                              \
        qlry_bench::CompareWithFloor(#family, #floorFamily)
