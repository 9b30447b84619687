#pragma once

#include <string>

// The floor of a benchmark: another benchmark of the same run that does the least the measured work
// cannot avoid (for a lookup by UID: a hash-map find and a reference on the object found). The table shows
// each benchmark's CPU time as a ratio to its floor's run with the same arguments, so a change of machine or
// load shifts both alike. Its goal is the target that ratio (or its growth with N) must meet, in words, as
// docs/performance.md states it; the markdown table prints it beside the figures.
namespace qlry_bench {

// Records that the runs of the benchmark family are compared with the runs of the floor family.
// Answers true, so that QLRY_BENCHMARK_FLOOR can record it from a static initialiser.
bool CompareWithFloor(const std::string& family, const std::string& floorFamily);

// Records the goal of the benchmark family; answers true, for QLRY_BENCHMARK_GOAL.
bool StateGoal(const std::string& family, const std::string& goal);

// The floor family of a family, or null when it has none.
const std::string* FloorOf(const std::string& family);

// The goal of a family, or null when it states none.
const std::string* GoalOf(const std::string& family);

// Whether the family is only a floor: named as another's floor, with no floor or goal of its own.
bool IsOnlyAFloor(const std::string& family);

} // namespace qlry_bench

// Beside the BENCHMARK lines: QLRY_BENCHMARK_FLOOR(DataBaseInstantiate, FloorFindAndReference);
#define QLRY_BENCHMARK_FLOOR(family, floorFamily)                                                            \
    [[maybe_unused]] static const bool qlry_floor_of_##family =                                              \
        qlry_bench::CompareWithFloor(#family, #floorFamily)

// Beside the BENCHMARK lines: QLRY_BENCHMARK_GOAL(scroll_page, "within 1.2x at 100,000");
#define QLRY_BENCHMARK_GOAL(family, goal)                                                                    \
    [[maybe_unused]] static const bool qlry_goal_of_##family = qlry_bench::StateGoal(#family, goal)
