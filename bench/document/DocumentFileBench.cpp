#include "bench/Floors.h"

#include "runtime/document/DocumentFile.h"
#include "runtime/document/DocumentFileWriter.h"
#include "runtime/document/DocumentMaker.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

// Reading a document file of N notes from its bytes, against the JSON library's own parse of them.
namespace {

// The file of a generated document of N notes: ten stories, a hundred authors, notes changed over a
// month. Made once per N: writing it costs more than a run of the benchmark.
const std::string& GeneratedFile(int64_t notes) {
    static std::map<int64_t, std::string> files;
    auto found = files.find(notes);
    if (found == files.end()) {
        host::GeneratedNotes wanted;
        wanted.notes = static_cast<int32>(notes);
        wanted.stories = 10;
        wanted.authors = 100;
        wanted.distinctMinutes = 31 * 24 * 60;
        found = files.emplace(notes, host::WriteDocumentJson(host::MakeNotesDocument(wanted))).first;
    }
    return found->second;
}

// What `--document FILE` does once the file's bytes are in memory: the whole description, every note's
// text and times read and checked.
void open_document(benchmark::State& state) {
    const std::string& file = GeneratedFile(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(host::ReadDocumentJson(file, "generated.json"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The least reading the file cannot avoid: the JSON library parsing the same bytes into its own tree.
void floor_parse_json(benchmark::State& state) {
    const std::string& file = GeneratedFile(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

} // namespace

BENCHMARK(open_document)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_parse_json)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(open_document, floor_parse_json);
QLRY_BENCHMARK_GOAL(open_document, "3x at 100,000");
