#include "bench/Floors.h"
#include "bench/notespanel/ShownNotesPanel.h"

#include "listbox/ISCListBoxController.h"
#include "notespanel/ListContent.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentMaker.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using qlry_bench::ShownNotesPanel;

constexpr int32 kNoteAuthors = 100;
// Notes in the document of the caret move's floor: a move costs what it must in a document of any size.
constexpr int32 kFewNotes = 1000;

// A document of iNotes notes in one story by 100 authors, each note modified in a minute of its own.
host::GeneratedNotes NotesInOneStory(int32 iNotes) {
    host::GeneratedNotes notes;
    notes.notes = iNotes;
    notes.stories = 1;
    notes.authors = kNoteAuthors;
    notes.distinctMinutes = iNotes;
    notes.textLength = 10;
    return notes;
}

// The notes panel shown over that document, listing every note.
class NotesInOneStoryPanel : public ShownNotesPanel {
public:
    explicit NotesInOneStoryPanel(int32 iNotes) : ShownNotesPanel(NotesInOneStory(iNotes)) {
        if (Observer().GetListContent()->CountRows() != iNotes)
            throw std::runtime_error("the panel does not list every note");
    }

    // The story and the place right after the anchor of the note that the panel's row shows.
    std::pair<UID, int32> CaretAfterNoteOfRow(int32 iRow) {
        const NoteRow& row = Observer().GetListContent()->GetRow(iRow);
        const host::NoteContent* note = Documents().ContentOf(Document())->Note(row.noteUID);
        return {row.story.GetUID(), note->anchor + 1};
    }
};

// The caret moves between two notes of the story, a third and two thirds in; each move selects the note's
// row in the list and scrolls it into view.
void MoveCaretBetweenNotes(benchmark::State& state, int32 iNotes) {
    NotesInOneStoryPanel panel(iNotes);
    const std::pair<UID, int32> carets[2] = {panel.CaretAfterNoteOfRow(iNotes / 3),
                                             panel.CaretAfterNoteOfRow(2 * iNotes / 3)};
    const InterfacePtr<ISCListBoxController> listBox(panel.Widget(kNotesListWidgetID));
    int move = 0;
    for (auto _ : state) {
        const auto& [story, index] = carets[move++ % 2];
        panel.Documents().SelectText(panel.Document(), story, index, index);
    }
    if (listBox->GetFirstSelectedRow().contentRow.contentP == nullptr)
        state.SkipWithError("the caret moves selected no row");
}

void caret_move(benchmark::State& state) {
    MoveCaretBetweenNotes(state, static_cast<int32>(state.range(0)));
}

void floor_caret_move_in_1000_notes(benchmark::State& state) {
    MoveCaretBetweenNotes(state, kFewNotes);
}

// Both refills as a rebuild asks for them, in the document as it stands: every note's author and minute
// gathered in one walk, then found the same as the drop-downs list.
void fill_filter_lists(benchmark::State& state) {
    NotesInOneStoryPanel panel(static_cast<int32>(state.range(0)));
    PIOverviewPanelObserver& observer = panel.Observer();
    for (auto _ : state) {
        observer.FillFilterLists(/*fillUsers=*/true, /*fillDates=*/true);
    }
}

// The same refills when the drop-downs must be filled anew (no entry selected): the N date labels are made
// and put in both date drop-downs.
void fill_filter_lists_anew(benchmark::State& state) {
    NotesInOneStoryPanel panel(static_cast<int32>(state.range(0)));
    PIOverviewPanelObserver& observer = panel.Observer();
    for (auto _ : state) {
        state.PauseTiming();
        for (WidgetID dropDown : {kUserFilterWidgetID, kFromDateWidgetID, kToDateWidgetID})
            InterfacePtr<IDropDownListController>(panel.Widget(dropDown))
                ->Select(IDropDownListController::kNoSelection, kFalse, kFalse);
        state.ResumeTiming();
        observer.FillFilterLists(/*fillUsers=*/true, /*fillDates=*/true);
    }
}

// One sort of N distinct minutes, shuffled: the least that listing N minutes in order costs.
void floor_sort_minutes(benchmark::State& state) {
    std::vector<uint64> minutes(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < minutes.size(); ++i)
        minutes[i] = 600'000'000ULL * (i + 1);
    std::shuffle(minutes.begin(), minutes.end(), std::mt19937(20261212));
    for (auto _ : state) {
        std::vector<uint64> sorted = minutes;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}

} // namespace

// A caret move costs the same in a story of any length: the note's row is found without asking the host
// for every row of the story.
BENCHMARK(caret_move)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(caret_move, floor_caret_move_in_1000_notes);
QLRY_BENCHMARK_GOAL(caret_move, "within 3x at 100,000");
BENCHMARK(floor_caret_move_in_1000_notes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// The drop-downs' refills cost a small multiple of sorting their minutes.
BENCHMARK(fill_filter_lists)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(fill_filter_lists, floor_sort_minutes);
QLRY_BENCHMARK_GOAL(fill_filter_lists, "within 3x at 10,000 and 100,000");
BENCHMARK(fill_filter_lists_anew)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(fill_filter_lists_anew, floor_sort_minutes);
BENCHMARK(floor_sort_minutes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
