#include "bench/RatioTable.h"

#include "bench/Floors.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <ostream>

namespace qlry_bench {

namespace {

using Run = benchmark::BenchmarkReporter::Run;

constexpr std::size_t kTableColumns = 6;
using Row = std::array<std::string, kTableColumns>;

// Three significant digits, without an exponent below a billion.
std::string Number(double value) {
    const double size = value < 0 ? -value : value;
    const int decimals = size >= 100.0 ? 0 : size >= 10.0 ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// What names a run among the others: its full name, its repetition and the aggregate it is (mean, ...).
std::string Key(const benchmark::BenchmarkName& name, const Run& run) {
    return name.str() + "|" + std::to_string(run.repetition_index) + "|" + run.aggregate_name;
}

double CPUSeconds(const Run& run) {
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

bool IsTime(const Run& run) {
    return run.run_type == Run::RT_Iteration || run.aggregate_unit == benchmark::kTime;
}

// A time per iteration, or the fraction of a percentage aggregate (cv), which is kept unscaled.
std::string TimeText(const Run& run, double adjusted, double accumulated) {
    if (!IsTime(run))
        return Number(accumulated * 100.0) + " %";
    return Number(adjusted) + " " + benchmark::GetTimeUnitString(run.time_unit);
}

std::string Counters(const Run& run) {
    std::string text;
    for (const auto& [name, counter] : run.counters) {
        if (!text.empty())
            text += " ";
        text += name + "=" + Number(counter.value);
        if (counter.flags & benchmark::Counter::kIsRate)
            text += "/s";
    }
    return text;
}

// A ratio means something for a run's time and for its mean and median, not for a spread.
bool HasRatio(const Run& run) {
    return run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" ||
           run.aggregate_name == "median";
}

std::string RatioText(const Run& run, const std::map<std::string, const Run*>& byKey) {
    const std::string* floorFamily = FloorOf(run.run_name.function_name);
    if (!floorFamily || !HasRatio(run))
        return "";
    benchmark::BenchmarkName floorName = run.run_name;
    floorName.function_name = *floorFamily;
    auto floor = byKey.find(Key(floorName, run));
    if (floor == byKey.end() || floor->second->error_occurred)
        return "floor " + *floorFamily + " not run";
    const double floorSeconds = CPUSeconds(*floor->second);
    if (floorSeconds <= 0.0)
        return "floor " + *floorFamily + " took no time";
    return Number(CPUSeconds(run) / floorSeconds) + "x " + *floorFamily;
}

Row RowOf(const Run& run, const std::map<std::string, const Run*>& byKey) {
    if (run.error_occurred)
        return {run.benchmark_name(), "error: " + run.error_message, "", "", "", ""};
    return {run.benchmark_name(),
            TimeText(run, run.GetAdjustedRealTime(), run.real_accumulated_time),
            TimeText(run, run.GetAdjustedCPUTime(), run.cpu_accumulated_time),
            run.run_type == Run::RT_Iteration ? std::to_string(run.iterations) : "",
            RatioText(run, byKey),
            Counters(run)};
}

// The first row is the header; a column that no run fills is left out.
void Print(std::ostream& out, const std::vector<Row>& rows) {
    std::array<std::size_t, kTableColumns> widths{};
    std::array<bool, kTableColumns> filled{};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (std::size_t column = 0; column < kTableColumns; ++column) {
            widths[column] = std::max(widths[column], rows[index][column].size());
            filled[column] = filled[column] || (index > 0 && !rows[index][column].empty());
        }
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        std::string line;
        for (std::size_t column = 0; column < kTableColumns; ++column) {
            if (!filled[column])
                continue;
            std::string cell = rows[index][column];
            // Names and texts to the left, numbers to the right.
            const bool left = column == 0 || column >= 4;
            cell = left ? cell + std::string(widths[column] - cell.size(), ' ')
                        : std::string(widths[column] - cell.size(), ' ') + cell;
            line += (line.empty() ? "" : "  ") + cell;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
        if (index == 0)
            out << std::string(line.size(), '-') << "\n";
    }
}

} // namespace

bool RatioTable::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (!run.report_big_o && !run.report_rms)
            mRuns.push_back(run);
    }
}

void RatioTable::Finalize() {
    std::map<std::string, const Run*> byKey;
    for (const Run& run : mRuns)
        byKey.emplace(Key(run.run_name, run), &run);
    std::vector<Row> rows{{"Benchmark", "Time", "CPU", "Iterations", "CPU vs floor", "Counters"}};
    for (const Run& run : mRuns)
        rows.push_back(RowOf(run, byKey));
    Print(GetOutputStream(), rows);
}

} // namespace qlry_bench
