#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// What both displays of `./dev bench` read from the runs: numbers as text, and each run set against its
// floor's run (Floors.h).
namespace qlry_bench {

using Run = benchmark::BenchmarkReporter::Run;

// Three significant digits, without an exponent below a billion.
std::string Number(double value);

// A time per iteration in the run's unit ("1.42 ms"; `adjusted`), or the fraction of a percentage aggregate
// (cv; `accumulated`), which is kept unscaled.
std::string TimeText(const Run& run, double adjusted, double accumulated);

// The runs of one program run, found by name, repetition and aggregate.
class RunIndex {
public:
    explicit RunIndex(const std::vector<Run>& runs);
    // The run of `family` with the arguments, repetition and aggregate of `run`, or null.
    const Run* Find(const std::string& family, const Run& run) const;

private:
    std::map<std::string, const Run*> mByKey;
};

// A run against its floor: the floor family, its run when it ran, and the ratio of the CPU times ("1.42x")
// or why there is none ("floor ... not run").
struct FloorRatio {
    std::string floorFamily;
    const Run* floorRun = nullptr;
    bool measured = false;
    std::string text;
};

// None for a run without a floor and for a spread (stddev, cv), for which a ratio means nothing.
std::optional<FloorRatio> CompareWithFloorRun(const Run& run, const RunIndex& runs);

} // namespace qlry_bench
