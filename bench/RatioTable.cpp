/*
 * Collects the runs the library reports, leaving out complexity-fit and RMS rows, and prints a
 * single table once Finalize is called. In markdown display the stored runs go to the markdown
 * printer, together with the load average kept by ReportContext. Otherwise every run becomes one
 * row, and a RunIndex over the stored runs lets each row find the run of its floor. Because the
 * table is built only from stored runs, ReportRuns must come before Finalize; AnyRunFailed reads
 * the same store.
 */
#include "bench/RatioTable.h"

#include "bench/MarkdownTable.h"
#include "bench/RunFigures.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace qlry_bench {

namespace {

constexpr std::size_t kTableColumns = 6;
using Row = std::array<std::string, kTableColumns>;

// Counters come out in the map's name order, joined by spaces, with "/s" after a rate: a rate
// bytes of 2300 and items of 1.5 give "bytes=2300/s items=1.50". No counters give "".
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

std::string RatioText(const Run& run, const RunIndex& index) {
    auto compared = CompareWithFloorRun(run, index);
    if (!compared)
        return "";
    // A measured ratio is followed by the floor's family name; otherwise the text already says why
    // there is no ratio.
    return compared->measured ? compared->text + " " + compared->floorFamily : compared->text;
}

Row RowOf(const Run& run, const RunIndex& index) {
    // A failed run fills only its name and message, so it never makes a timing column count as
    // filled.
    if (run.error_occurred)
        return {run.benchmark_name(), "error: " + run.error_message, "", "", "", ""};
    return {run.benchmark_name(),
            TimeText(run, run.GetAdjustedRealTime(), run.real_accumulated_time),
            TimeText(run, run.GetAdjustedCPUTime(), run.cpu_accumulated_time),
            run.run_type == Run::RT_Iteration ? std::to_string(run.iterations) : "",
            RatioText(run, index),
            Counters(run)};
}

// The first row is the header; a column that no run fills is left out.
void Print(std::ostream& out, const std::vector<Row>& rows) {
    std::array<std::size_t, kTableColumns> widths{};
    std::array<bool, kTableColumns> filled{};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (std::size_t column = 0; column < kTableColumns; ++column) {
            widths[column] = std::max(widths[column], rows[index][column].size());
            // The header row widens a column but never marks it filled, so a column that only the
            // header names is dropped.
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
            // The padding never underflows, because each width is the maximum over every row, this
            // one included.
            cell = left ? cell + std::string(widths[column] - cell.size(), ' ')
                        : std::string(widths[column] - cell.size(), ' ') + cell;
            line += (line.empty() ? "" : "  ") + cell;
        }
        // Trims the padding of a left-aligned last cell, so the dashed rule under the header
        // matches the header's trimmed length.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
        if (index == 0)
            out << std::string(line.size(), '-') << "\n";
    }
}

} // namespace

bool RatioTable::ReportContext(const Context& context) {
    // Context goes to the error stream, which keeps the output stream to the table alone.
    PrintBasicContext(&GetErrorStream(), context);
    mLoadAverage = context.cpu_info.load_avg;
    return true;
}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (!run.report_big_o && !run.report_rms)
            mRuns.push_back(run);
    }
}

void RatioTable::Finalize() {
    if (mDisplay == Display::kMarkdown) {
        PrintMarkdownTable(GetOutputStream(), mRuns, mLoadAverage);
        return;
    }
    // The index holds pointers into mRuns, so mRuns must not change while it is in use.
    const RunIndex index(mRuns);
    std::vector<Row> rows{{"Benchmark", "Time", "CPU", "Iterations", "CPU vs floor", "Counters"}};
    for (const Run& run : mRuns)
        rows.push_back(RowOf(run, index));
    Print(GetOutputStream(), rows);
}

bool RatioTable::AnyRunFailed() const {
    return std::any_of(mRuns.begin(), mRuns.end(), [](const Run& run) { return run.error_occurred; });
}

} // namespace qlry_bench
