#include "bench/Floors.h"
#include "bench/notespanel/ShownNotesPanel.h"

#include "notespanel/ListContent.h"
#include "notespanel/NotesPanelWidgets.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/idle/IdleStep.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IDropDownListController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Steps that take most rows out of a long list, or put them back: picking one of a hundred authors and going
// back to all of them, each against a rebuild that finds nothing changed in the same panel (every note
// read, every row compared); and the refresh after half the notes were deleted, against opening the panel
// over a document of as many notes (panel_open), which lists every row once.
namespace {

using qlry_bench::ShownNotesPanel;

constexpr int32 kTurnTakingAuthors = 100;
constexpr int32 kAllAuthorsEntry = 0;
constexpr int32 kFirstAuthorEntry = 1;

// Ten stories, a hundred authors taking turns: one author wrote one note in a hundred.
host::GeneratedNotes NotesByAHundredAuthors(const benchmark::State& state) {
    host::GeneratedNotes notes;
    notes.notes = static_cast<int32>(state.range(0));
    notes.stories = 10;
    notes.authors = kTurnTakingAuthors;
    return notes;
}

// The author drop-down picked as a user picks it: the panel hears the change and rebuilds its rows.
void PickAuthorEntry(ShownNotesPanel& ioPanel, int32 iEntry) {
    InterfacePtr<IDropDownListController>(ioPanel.Widget(kUserFilterWidgetID))->Select(iEntry, kTrue, kTrue);
}

int32 CountRows(ShownNotesPanel& iPanel) {
    return iPanel.Observer().GetListContent()->CountRows();
}

// One author picked in a panel that lists every note: 99 in 100 rows go.
void filter_author_keeps_1pc(benchmark::State& state) {
    ShownNotesPanel panel(NotesByAHundredAuthors(state));
    for (auto _ : state) {
        PickAuthorEntry(panel, kFirstAuthorEntry);
        state.PauseTiming();
        if (CountRows(panel) != state.range(0) / kTurnTakingAuthors)
            state.SkipWithError("the panel does not list one author's notes");
        PickAuthorEntry(panel, kAllAuthorsEntry);
        state.ResumeTiming();
    }
}

// Back to all authors from one: 99 in 100 rows come back.
void clear_filter(benchmark::State& state) {
    ShownNotesPanel panel(NotesByAHundredAuthors(state));
    for (auto _ : state) {
        state.PauseTiming();
        PickAuthorEntry(panel, kFirstAuthorEntry);
        state.ResumeTiming();
        PickAuthorEntry(panel, kAllAuthorsEntry);
        state.PauseTiming();
        if (CountRows(panel) != state.range(0))
            state.SkipWithError("the panel does not list every note");
        state.ResumeTiming();
    }
}

// A rebuild of the same panel that finds every note as it was, the drop-downs' refills included: what any
// rebuild of the panel reads and compares.
void floor_refresh_unchanged_by_100_authors(benchmark::State& state) {
    ShownNotesPanel panel(NotesByAHundredAuthors(state));
    PIOverviewPanelObserver& observer = panel.Observer();
    for (auto _ : state)
        observer.RebuildNoteList(/*fillUsers=*/true, /*fillDates=*/true);
}

// Commands delete every other note; the one idle step that follows refreshes the panel, which drops the
// deleted notes' rows. Only that step is measured.
void delete_half_the_notes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = std::make_unique<ShownNotesPanel>(NotesByAHundredAuthors(state));
        ListContent& content = *panel->Observer().GetListContent();
        std::vector<UID> notes;
        for (int32 row = 0; row < content.CountRows(); row += 2)
            notes.push_back(content.GetRow(row).noteUID);
        for (UID note : notes)
            host::DocumentEdits::DeleteNote(panel->Document(), note);
        state.ResumeTiming();
        panel->Host().RunIdle(0);
        state.PauseTiming();
        if (CountRows(*panel) != state.range(0) - static_cast<int32>(notes.size()))
            state.SkipWithError("the panel still lists deleted notes");
        panel.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(filter_author_keeps_1pc)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(filter_author_keeps_1pc, floor_refresh_unchanged_by_100_authors);
QLRY_BENCHMARK_GOAL(filter_author_keeps_1pc, "within 1.3x at 100,000; 10,000 to 100,000 within 15x");
BENCHMARK(clear_filter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(clear_filter, floor_refresh_unchanged_by_100_authors);
QLRY_BENCHMARK_GOAL(clear_filter, "within 1.5x at 100,000");
BENCHMARK(floor_refresh_unchanged_by_100_authors)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(delete_half_the_notes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(delete_half_the_notes, panel_open);
QLRY_BENCHMARK_GOAL(delete_half_the_notes, "within 2x at 100,000");
