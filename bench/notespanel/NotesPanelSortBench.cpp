#include "bench/Floors.h"
#include "bench/notespanel/ShownNotesPanel.h"

#include "framework/text/TextConversions.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/layout/SCListBoxLayout.h"
#include "notespanel/ListContent.h"
#include "notespanel/NoteListColumns.h"
#include "notespanel/NotesPanelWidgets.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/text/WideString.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A click on the "Author" title of the notes panel: every row sorted by its author's name without case,
// names that differ only in case and that hold letters beyond ASCII among them.
namespace {

using qlry_bench::ShownNotesPanel;

constexpr int32 kAuthors = 100;

// Ten stems with letters beyond ASCII, each followed by one of five capitals: fifty names, and author i + 50
// is author i in lower case.
std::u32string AuthorName(int32 iAuthor) {
    static const std::u32string kStems[] = {U"\u00C5sa",    U"Zo\u00EB",   U"\u00C9mile",  U"\u00D8yvind",
                                            U"\u0141ukasz", U"Ren\u00E9e", U"J\u00FCrgen", U"\u00C7elik",
                                            U"Ana",         U"\u0130smail"};
    const int32 pair = iAuthor % (kAuthors / 2);
    std::u32string name =
        kStems[pair % 10] + U" " + std::u32string(1, static_cast<char32_t>(U'A' + pair / 10));
    if (iAuthor >= kAuthors / 2) {
        WideString lowered(name);
        lowered.ToLower();
        name = lowered.GetCodePoints();
    }
    return name;
}

// The generated document of the filter benchmarks (ten stories, a hundred authors taking turns) with those
// names.
host::DocumentDescription NotesByCaseVariedAuthors(const benchmark::State& state) {
    host::GeneratedNotes wanted;
    wanted.notes = static_cast<int32>(state.range(0));
    wanted.stories = 10;
    wanted.authors = kAuthors;
    host::DocumentDescription document = host::MakeNotesDocument(wanted);
    std::map<std::u32string, std::u32string> renamed;
    for (int32 i = 0; i < kAuthors; ++i) {
        host::UserDescription& user = document.users[static_cast<std::size_t>(i)];
        user.name = renamed[user.name] = AuthorName(i);
    }
    for (host::StoryDescription& story : document.stories)
        for (host::FlowPart& part : story.flow)
            if (auto* note = std::get_if<host::NoteDescription>(&part))
                note->author = renamed.at(note->author);
    return document;
}

InterfacePtr<ISCListBoxController> NotesList(ShownNotesPanel& ioPanel) {
    return InterfacePtr<ISCListBoxController>(ioPanel.Widget(kNotesListWidgetID));
}

void MakeOnlySortKey(ISCListBoxController& ioList, uint64 iColumnID) {
    ioList.SetSortColumn(iColumnID, static_cast<uint32>(SCListBoxSortKeyMode::kOnly));
}

// From the newest change first to the author as the only key, as a click on the title sets it.
void sort_by_author(benchmark::State& state) {
    ShownNotesPanel panel(NotesByCaseVariedAuthors(state));
    const InterfacePtr<ISCListBoxController> list = NotesList(panel);
    for (auto _ : state) {
        state.PauseTiming();
        MakeOnlySortKey(*list, kModifiedColumnID);
        state.ResumeTiming();
        MakeOnlySortKey(*list, kAuthorColumnID);
    }
    const ListContent& content = *panel.Observer().GetListContent();
    const auto authorOfRow = [&](int32 iRow) {
        return content.GetRow(list->GetRow(iRow).contentRow.row).author;
    };
    if (CompareNoCase(authorOfRow(0), authorOfRow(list->CountRows() - 1)) >= 0)
        state.SkipWithError("the rows are not sorted by author");
}

// The least the sort cannot avoid: one stable sort of the rows' folded authors.
void floor_sort_folded_authors(benchmark::State& state) {
    ShownNotesPanel panel(NotesByCaseVariedAuthors(state));
    ListContent& content = *panel.Observer().GetListContent();
    std::vector<std::pair<std::u32string, int32>> keys;
    for (int32 row = 0; row < content.CountRows(); ++row)
        keys.emplace_back(FoldCase(content.GetRow(row).author), row);
    std::vector<std::pair<std::u32string, int32>> sorted;
    for (auto _ : state) {
        state.PauseTiming();
        sorted = keys;
        state.ResumeTiming();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& iA, const auto& iB) { return iA.first.compare(iB.first) < 0; });
        benchmark::DoNotOptimize(sorted.data());
    }
}

} // namespace

BENCHMARK(sort_by_author)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(sort_by_author, floor_sort_folded_authors);
QLRY_BENCHMARK_GOAL(sort_by_author, "within 2x at 100,000; 10,000 to 100,000 within 15x");
BENCHMARK(floor_sort_folded_authors)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
