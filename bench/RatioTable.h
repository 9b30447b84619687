#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace qlry_bench {

// The display of `./dev bench`: collects every run and prints one table at the end, with each
// benchmark's CPU time as a ratio to the run of its floor (Floors.h) with the same arguments and the same
// aggregate. Runs of complexity fits are left out; the library's own reporters show them.
class RatioTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Run> mRuns;
};

} // namespace qlry_bench
