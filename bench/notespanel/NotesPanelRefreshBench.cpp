#include "bench/Floors.h"
#include "bench/notespanel/ShownNotesPanel.h"

#include "framework/widgets/CellAlignment.h"
#include "listbox/painters/ListBoxCellPainters.h"
#include "notespanel/ListContent.h"
#include "notespanel/NoteExcerpt.h"
#include "notespanel/NotesPanelWidgets.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/graphics/ports/CountingViewPort.h"
#include "runtime/idle/IdleStep.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IStoryList.h"
#include "sdk/document/IUserUtils.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteText.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IUserColors.h"
#include "sdk/text/IOwnedItemUtils.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

// The notes panel over a generated document of N notes in 20 stories: opening it, a refresh that finds
// nothing changed, and one note edited, each against the least that work can cost.
namespace {

using qlry_bench::ShownNotesPanel;

constexpr int32 kStories = 20;
// Rows in view in the panel's list box, as many as the floor paints.
constexpr int32 kPanelScreenRows = 12;

host::GeneratedNotes NotesOf(const benchmark::State& state) {
    host::GeneratedNotes notes;
    notes.notes = static_cast<int32>(state.range(0));
    notes.stories = kStories;
    return notes;
}

IDTime ToIDTime(const GlobalTime& iTime) {
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    iTime.GetTime(year, month, day, hour, minute, second);
    IDTime time;
    time.SetTime(year, month, day, hour, minute, second);
    return time;
}

// What a row of the list needs of a note.
struct PlainRow {
    WideString author;
    PMString excerpt;
    IDTime created;
    IDTime modified;
    PMRGBColor color;
};

// Every note of the document's stories read the plain way: the walk that any listing of the notes makes.
void WalkNotes(IDocument* iDocumentP, const std::function<void(PlainRow&&)>& iTake) {
    const InterfacePtr<IStoryList> stories(iDocumentP);
    const auto ownedItems = UtilsBoss::Query<IOwnedItemUtils>();
    const auto users = UtilsBoss::Query<IUserUtils>();
    const InterfacePtr<IUserColors> colors(GetExecutionContextSession());
    IDataBase* dataBase = iDocumentP->GetDocDataBase();
    OwnedItemDataList items;
    for (int32 s = 0; s < stories->GetStoryCount(); ++s) {
        const UIDRef story = stories->GetNthStoryRef(s);
        const InterfacePtr<ITextModel> text(
            static_cast<ITextModel*>(dataBase->Instantiate(story.GetUID(), ITextModel::kDefaultIID)));
        items.clear();
        ownedItems->GetOwnedItems(text.get(), 0, text->TotalLength() - 1, items);
        for (const OwnedItemData& item : items) {
            const InterfacePtr<INoteData> note(
                static_cast<INoteData*>(dataBase->Instantiate(item.uid, INoteData::kDefaultIID)));
            const InterfacePtr<INoteText> noteText(
                static_cast<INoteText*>(dataBase->Instantiate(item.uid, INoteText::kDefaultIID)));
            if (!note || !noteText)
                continue;
            PlainRow row;
            row.author = note->GetAuthor();
            row.excerpt = MakeNoteExcerpt(text.get(), noteText->GetTextStart(), noteText->GetTextLength());
            row.created = ToIDTime(note->GetCreationTime());
            row.modified = ToIDTime(note->GetModificationTime());
            row.color = colors->GetUserColor(users->GetUserIndex(dataBase, row.author));
            iTake(std::move(row));
        }
    }
}

// Opening the panel up to its first paint: the attach, the rebuild that lists every note and the list
// box's paint of its first screen.
void OpenPanel(benchmark::State& state, const host::GeneratedNotes& iNotes) {
    ShownNotesPanel panel(iNotes, ShownNotesPanel::Showing::kHidden);
    host::CountingViewPort port;
    for (auto _ : state) {
        panel.Show();
        panel.Widget(kNotesListWidgetID)->Draw(port.AsViewPort(), nullptr);
        state.PauseTiming();
        if (panel.Observer().GetListContent()->CountRows() != state.range(0))
            state.SkipWithError("the panel does not list every note");
        panel.Hide();
        state.ResumeTiming();
    }
}

void panel_open(benchmark::State& state) {
    OpenPanel(state, NotesOf(state));
}

// The same over notes changed over a month, as quillary-make-document spreads them: the date drop-downs
// list up to 43,200 minutes instead of 1,000.
void panel_open_month(benchmark::State& state) {
    host::GeneratedNotes notes = NotesOf(state);
    notes.distinctMinutes = host::kMinutesOfAMonth;
    OpenPanel(state, notes);
}

// The same notes walked into rows, one stable sort by the panel's key (the newest change first) and one
// screen of their cells painted.
void floor_collect_sort(benchmark::State& state) {
    ShownNotesPanel panel(NotesOf(state), ShownNotesPanel::Showing::kHidden);
    host::CountingViewPort port;
    AGMGraphicsContextWith context(port.AsViewPort(), nullptr, nullptr);
    for (auto _ : state) {
        std::vector<PlainRow> rows;
        WalkNotes(panel.Document(), [&](PlainRow&& row) { rows.push_back(std::move(row)); });
        std::stable_sort(rows.begin(), rows.end(), [](const PlainRow& a, const PlainRow& b) {
            return a.modified.GetTime() > b.modified.GetTime();
        });
        for (int32 i = 0; i < kPanelScreenRows && i < static_cast<int32>(rows.size()); ++i) {
            const PlainRow& row = rows[static_cast<std::size_t>(i)];
            const PMReal top = 19.0 * i;
            FillCellRGB(&context, PMRect(3, top + 5, 11, top + 13), row.color, 0.0);
            DrawCellText(&context, PMRect(13, top, 60, top + 18), row.author, kAlignLeft, 1, 0, 0);
            DrawCellText(&context, PMRect(60, top, 150, top + 18), row.excerpt, kAlignLeft, 1, 0, 0);
            DrawIDTimeCell(&context, PMRect(150, top, 195, top + 18), row.created, 1, 0, 0,
                           kTimeCellDateAndTime, nullptr);
            DrawIDTimeCell(&context, PMRect(195, top, 240, top + 18), row.modified, 1, 0, 0,
                           kTimeCellDateAndTime, nullptr);
        }
        benchmark::DoNotOptimize(rows.data());
    }
}

// A refresh that finds nothing changed: the rebuild the panel's deferred message asks for, with both
// drop-downs' refills.
void refresh_unchanged(benchmark::State& state) {
    ShownNotesPanel panel(NotesOf(state));
    PIOverviewPanelObserver& observer = panel.Observer();
    for (auto _ : state)
        observer.RebuildNoteList(/*fillUsers=*/true, /*fillDates=*/true);
}

// The plain walk of the same notes, reading what a row needs.
void walk_notes(benchmark::State& state) {
    ShownNotesPanel panel(NotesOf(state), ShownNotesPanel::Showing::kHidden);
    for (auto _ : state) {
        int64 read = 0;
        WalkNotes(panel.Document(), [&](PlainRow&& row) { read += row.excerpt.CharCount(); });
        benchmark::DoNotOptimize(read);
    }
}

// One note's text edited through the host's command, then the idle step that delivers the panel's
// deferred refresh.
void edit_one_note(benchmark::State& state) {
    ShownNotesPanel panel(NotesOf(state));
    ListContent& content = *panel.Observer().GetListContent();
    const UID note = content.GetRow(content.CountRows() / 2).noteUID;
    const std::u32string texts[2] = {U"Edited once.", U"Edited again."};
    int edit = 0;
    for (auto _ : state) {
        host::DocumentEdits::EditNoteText(panel.Document(), note, texts[edit++ % 2]);
        panel.Host().RunIdle(0);
    }
    if (content.GetRow(content.FindRowByNoteUID(note)).excerpt.GetUTF8String().rfind("Edited", 0) != 0)
        state.SkipWithError("the edit did not reach the panel's row");
}

} // namespace

BENCHMARK(panel_open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(panel_open, floor_collect_sort);
QLRY_BENCHMARK_GOAL(panel_open, "within 3x");
BENCHMARK(panel_open_month)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(panel_open_month, panel_open);
QLRY_BENCHMARK_GOAL(panel_open_month, "within 1.5x at 100,000");
BENCHMARK(floor_collect_sort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(refresh_unchanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(refresh_unchanged, walk_notes);
QLRY_BENCHMARK_GOAL(refresh_unchanged, "within 2x");
BENCHMARK(walk_notes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(edit_one_note)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(edit_one_note, refresh_unchanged);
QLRY_BENCHMARK_GOAL(edit_one_note, "within 2x");
