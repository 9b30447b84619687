/*
 * Turns run figures into text and sets each run against its floor's run. RunIndex keys runs by
 * full name, repetition and aggregate. Find swaps in the floor family's function name, keeping the
 * arguments, so CompareWithFloorRun gets the matching run and divides the two CPU times in
 * seconds. The index points into the vector it was built from.
 */
#include "bench/RunFigures.h"

#include "bench/Floors.h"

#include <cstdio>

namespace qlry_bench {

namespace {

// What names a run among the others: its full name, its repetition and the aggregate it is (mean, ...).
std::string Key(const benchmark::BenchmarkName& name, const Run& run) {
    // The key takes the form "name|0|mean"; a plain run has an empty aggregate part.
    return name.str() + "|" + std::to_string(run.repetition_index) + "|" + run.aggregate_name;
}

double CPUSeconds(const Run& run) {
    // Dividing by the unit multiplier brings both runs to seconds, so a floor in ms and a run in
    // us still compare.
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// A ratio means something for a run's time and for its mean and median, not for a spread.
bool HasRatio(const Run& run) {
    return run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" ||
           run.aggregate_name == "median";
}

} // namespace

std::string Number(double value) {
    const double size = value < 0 ? -value : value;
    // The number of decimals follows the size: 1.4234 gives "1.42", 14.234 gives "14.2", 142.34
    // gives "142".
    const int decimals = size >= 100.0 ? 0 : size >= 10.0 ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string TimeText(const Run& run, double adjusted, double accumulated) {
    const bool isTime = run.run_type == Run::RT_Iteration || run.aggregate_unit == benchmark::kTime;
    if (!isTime)
        return Number(accumulated * 100.0) + " %";
    return Number(adjusted) + " " + benchmark::GetTimeUnitString(run.time_unit);
}

RunIndex::RunIndex(const std::vector<Run>& runs) {
    // Where two runs share a key, the first one is kept, because emplace does not overwrite.
    for (const Run& run : runs)
        mByKey.emplace(Key(run.run_name, run), &run);
}

const Run* RunIndex::Find(const std::string& family, const Run& run) const {
    benchmark::BenchmarkName name = run.run_name;
    name.function_name = family;
    auto found = mByKey.find(Key(name, run));
    return found != mByKey.end() ? found->second : nullptr;
}

std::optional<FloorRatio> CompareWithFloorRun(const Run& run, const RunIndex& runs) {
    const std::string* floorFamily = FloorOf(run.run_name.function_name);
    if (!floorFamily || !HasRatio(run))
        return std::nullopt;
    FloorRatio ratio{*floorFamily, runs.Find(*floorFamily, run), false, ""};
    // A floor that stopped with an error counts as not run, and its pointer is cleared so its
    // times are never read.
    if (!ratio.floorRun || ratio.floorRun->error_occurred) {
        ratio.floorRun = nullptr;
        ratio.text = "floor " + *floorFamily + " not run";
    } else if (CPUSeconds(*ratio.floorRun) <= 0.0) {
        ratio.text = "floor " + *floorFamily + " took no time";
    } else {
        ratio.measured = true;
        // A run at 2.84 ms against a floor at 2 ms gives 0.00284 / 0.002 = 1.42, printed "1.42x".
        ratio.text = Number(CPUSeconds(run) / CPUSeconds(*ratio.floorRun)) + "x";
    }
    return ratio;
}

} // namespace qlry_bench
