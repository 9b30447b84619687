#include "bench/RatioTable.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Whoever asks for a format (--benchmark_format=json, console, csv) gets the library's own reporter.
bool FormatAskedFor(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_format=", std::strlen("--benchmark_format=")) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool libraryFormat = FormatAskedFor(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qlry_bench::RatioTable table;
    benchmark::RunSpecifiedBenchmarks(libraryFormat ? nullptr : &table);
    benchmark::Shutdown();
    return 0;
}
