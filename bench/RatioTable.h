#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace qlry_bench {

// The display of `./dev bench`: collects every run and prints one table at the end, with each
// benchmark's CPU time as a ratio to the run of its floor (Floors.h) with the same arguments and the same
// aggregate. Runs of complexity fits are left out; the library's own reporters show them.
//
// kConsole is a table for reading, every run with its real and CPU time, iterations and counters;
// kMarkdown is the table of docs/performance.md (MarkdownTable.h), so that updating it is one copy.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    enum class Display { kConsole, kMarkdown };

    explicit RatioTable(Display display) : mDisplay(display) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Whether a benchmark stopped with an error (SkipWithError): the program then fails.
    bool AnyRunFailed() const;

private:
    Display mDisplay;
    std::vector<double> mLoadAverage;
    std::vector<Run> mRuns;
};

} // namespace qlry_bench
