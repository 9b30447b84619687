/*
 * Prints the benchmark runs as one markdown table: a heading line with the time, the kind of
 * figures and the load, then one row per shown run with its CPU time, floor, ratio and the
 * family's goal. Rows keep the order of the given runs. Floor runs are found through a RunIndex
 * built once over all runs, including the ones not shown as rows.
 */
#include "bench/MarkdownTable.h"

#include "bench/Floors.h"

#include <algorithm>
#include <ctime>

namespace qlry_bench {

namespace {

std::string UTCNow() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    // The time is formatted in UTC, so the stamp does not depend on the machine's zone.
    gmtime_r(&now, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &fields);
    return text;
}

std::string CPUTime(const Run& run) {
    return TimeText(run, run.GetAdjustedCPUTime(), run.cpu_accumulated_time);
}

// The medians when the runs were repeated with aggregates, else every run.
bool Shown(const Run& run, bool medians) {
    // Floor-only families are dropped both in median mode and in single-run mode.
    if (IsOnlyAFloor(run.run_name.function_name))
        return false;
    // In median mode, every other aggregate and every single iteration is hidden; otherwise, only
    // plain iterations show.
    return medians ? run.aggregate_name == "median" : run.run_type == Run::RT_Iteration;
}

} // namespace

void PrintMarkdownTable(std::ostream& out, const std::vector<Run>& runs,
                        const std::vector<double>& loadAverage) {
    // A single median anywhere in the runs switches the whole table to medians.
    const bool medians =
        std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.aggregate_name == "median"; });
    out << "Measured " << UTCNow() << ", release build, "
        << (medians ? "medians of the repetitions" : "one run") << ", CPU time per iteration";
    if (!loadAverage.empty())
        out << ", load average " << Number(loadAverage.front());
    out << ":\n\n| benchmark | time | floor | ratio | goal |\n|---|---|---|---|---|\n";
    const RunIndex index(runs);
    std::string lastFamily;
    for (const Run& run : runs) {
        if (!Shown(run, medians))
            continue;
        // The goal once per family, on its first row.
        const std::string& family = run.run_name.function_name;
        // The family is compared with the previous shown row's family. The goal therefore prints
        // once per consecutive stretch of a family's rows, and again if that family's rows come
        // back after another family's.
        const std::string* goal = family != lastFamily ? GoalOf(family) : nullptr;
        lastFamily = family;
        // A run that reported an error shows its message in place of a time, but still gets its
        // floor and ratio cells.
        std::string time = run.error_occurred ? "error: " + run.error_message : CPUTime(run);
        std::string floor, ratio;
        // Without a floor, the floor and ratio cells stay empty. A floor family with no matching
        // run shows only its name.
        if (auto compared = CompareWithFloorRun(run, index)) {
            floor = "`" + compared->floorFamily + "`" +
                    (compared->floorRun ? " " + CPUTime(*compared->floorRun) : std::string());
            ratio = compared->text;
        }
        out << "| `" << run.run_name.str() << "` | " << time << " | " << floor << " | " << ratio << " | "
            << (goal ? *goal : "") << " |\n";
    }
}

} // namespace qlry_bench
