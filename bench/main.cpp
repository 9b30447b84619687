#include "bench/RatioTable.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

namespace {

constexpr const char* kMarkdownArgument = "--markdown";

// Whoever asks for a format (--benchmark_format=json, console, csv) gets the library's own reporter.
bool FormatAskedFor(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_format=", std::strlen("--benchmark_format=")) == 0)
            return true;
    }
    return false;
}

// Takes --markdown, the program's own argument, out of the arguments before the library reads them.
bool TakeMarkdownArgument(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kMarkdownArgument) == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

} // namespace

// Fails (exit code 1) when a benchmark stopped with an error, so that CI's run of each benchmark catches a
// benchmark that no longer measures what it should. --markdown and --benchmark_format each choose what is
// printed on the standard output, so asking for both is refused (exit code 2) rather than one of them
// being dropped unseen.
int main(int argc, char** argv) {
    const bool markdown = TakeMarkdownArgument(argc, argv);
    const bool libraryFormat = FormatAskedFor(argc, argv);
    if (markdown && libraryFormat) {
        std::cerr << "quillary-bench: --markdown and --benchmark_format both choose what the standard output "
                     "shows: give one of them (--benchmark_out=FILE --benchmark_out_format=FORMAT writes the "
                     "library's report to a file beside the table)\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qlry_bench::RatioTable table(markdown ? qlry_bench::RatioTable::Display::kMarkdown
                                          : qlry_bench::RatioTable::Display::kConsole);
    benchmark::RunSpecifiedBenchmarks(libraryFormat ? nullptr : &table);
    benchmark::Shutdown();
    if (!libraryFormat && table.AnyRunFailed()) {
        std::cerr << "quillary-bench: a benchmark stopped with an error\n";
        return 1;
    }
    return 0;
}
