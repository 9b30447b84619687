#include "bench/Floors.h"

#include "framework/frame/PPlugIn.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/CompareContentRows.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/ListBoxUpdateScope.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/Host.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/views/HostWidgetClasses.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/DVControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IWidgetParent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The list box as the notes panel fills it: a text key, then a time key, one row inserted at a time.
namespace {

constexpr uint64 kTextColumn = 0;
constexpr uint64 kTimeColumn = 2;

// Rows of a text of six letters out of five and a time out of a thousand, so that keys tie often. The
// content's rows name records; a deleted row leaves its record.
class NoteLikeContent : public PCSCListBoxContent {
public:
    struct Record {
        std::string text;
        int64 time = 0;
    };

    explicit NoteLikeContent(int64_t iCount) : PCSCListBoxContent(PMString()) {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> letter(0, 4);
        std::uniform_int_distribution<int64> time(0, 999);
        for (int64_t i = 0; i < iCount; ++i) {
            std::string text(6, 'a');
            for (char& each : text)
                each = static_cast<char>('a' + letter(random));
            records.push_back({text, time(random)});
        }
    }

    int32 Compare(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) override {
        const Record& a = records[static_cast<std::size_t>(rows[static_cast<std::size_t>(iRow1)])];
        const Record& b = records[static_cast<std::size_t>(rows[static_cast<std::size_t>(iRow2)])];
        for (const SCListBoxSortSpec& key : iSortKeys) {
            int32 order = 0;
            if (key.columnID == kTextColumn)
                order = a.text.compare(b.text);
            else if (key.columnID == kTimeColumn)
                order = a.time < b.time ? -1 : (a.time > b.time ? 1 : 0);
            if (order != 0)
                return key.ascending != 0 ? order : -order;
        }
        return 0;
    }
    int32 CountRows() override { return static_cast<int32>(rows.size()); }
    void DrawCell(IGraphicsContext*, const PMRect&, int32, uint64, uint16, uint16, uint16, uint8,
                  ISCListBoxController*, IListBoxUtils*) override {}

    std::vector<Record> records;
    // Content row -> record.
    std::vector<int32> rows;
};

// The rows view's services without their work: the painting benchmarks measure that with the rows view.
class QuietRowsView : public DVControlView, public SCListBoxContentViewServices {
public:
    using DVControlView::DVControlView;
    void DrawRow(IGraphicsContext*, int32, uint64) override {}
    void OnContentCleared() override {}
    void GetCellFrame(ISCListBoxAttributes*, int32, uint64, PMRect*) override {}
    bool16 HasKeyFocus() override { return kFalse; }
    void InvalidateCellArea(int32, uint64, uint16, PMReal, PMReal) override {}
    void InvalidateBelowRow(int32) override {}
    IControlView* GetScrollBarView() override { return nullptr; }
    void UpdateScrollBars() override {}
    UID* GetTitleStripUID(UID* oUID) override { return oUID; }
    UID* GetScrollBarUID(UID* oUID) override { return oUID; }
    uint32 GetStripeParity() override { return 1; }
    void SetStripeParity(uint32) override {}
    void SetStripeColor1(const PMRGBColor&) override {}
    void SetStripeColor2(const PMRGBColor&) override {}
};

// A host with the notes panel's list box: its place (444 x 206, ten rows in view), five columns, row height
// 20.0, sorted by text and then by time.
class NoteListBox {
public:
    explicit NoteListBox(int64_t iRecords) : mContent(iRecords) {
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        host::ObjectModel& objects = mHost.Objects();
        objects.RegisterImplementation(
            host::HostImplementationRecord<QuietRowsView, IControlView>(kRowsViewImpl));
        objects.DefineClass(kListBoxBoss, "list box",
                            {{ISCListBoxAttributes::kDefaultIID, ImplementationID{0x81C52}},
                             {ISCListBoxController::kDefaultIID, ImplementationID{0x81C54}},
                             {IControlView::kDefaultIID, kRowsViewImpl},
                             {IPanorama::kDefaultIID, ImplementationID{0x81C5A}},
                             {ISubject::kDefaultIID, host::kHostSubjectImpl},
                             {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl}});
        mHost.LoadResources(host::ResourceSet::FromJson(R"({
            "panels": [{"widgetID": "0x9C10", "class": "0x140", "frame": [0, 0, 460, 320], "widgets": [
                {"widgetID": "0x9C11", "class": "0x9C00", "frame": [8, 84, 452, 290]}]}]})"));
        IControlView* panel = mHost.UI().Panels().Find(WidgetID{0x9C10});
        IControlView* listBox = InterfacePtr<IPanelControlData>(panel)->FindWidget(WidgetID{0x9C11}, 1);
        mController = InterfacePtr<ISCListBoxController>(listBox);
        const InterfacePtr<ISCListBoxAttributes> attributes(listBox);
        for (const uint64 column : {kTextColumn, uint64{1}, kTimeColumn, uint64{3}, uint64{4}})
            attributes->AddColumn(column, PMString(), 1, 50.0, 10.0, 5);
        attributes->SetRowHeight(20.0, 0);
        attributes->SetSortColumn(kTextColumn, 2);
        attributes->SetSortColumn(kTimeColumn, 1);
        attributes->GetSortSpecs(&mSortKeys);
    }
    ~NoteListBox() {
        mController->SetContent(nullptr, 0);
        mController.reset();
    }

    ISCListBoxController& Controller() { return *mController; }
    NoteLikeContent& Content() { return mContent; }
    const std::vector<SCListBoxSortSpec>& SortKeys() const { return mSortKeys; }

    // The content shows the first iCount records, set as a whole.
    void ShowRecords(int32 iCount) {
        mController->SetContent(nullptr, 0);
        mContent.rows.resize(static_cast<std::size_t>(iCount));
        for (int32 row = 0; row < iCount; ++row)
            mContent.rows[static_cast<std::size_t>(row)] = row;
        mController->SetContent(&mContent, kInvalidColumnID);
    }
    // One more record, appended and inserted as the notes panel inserts a note.
    void AppendRecord() {
        mContent.rows.push_back(static_cast<int32>(mContent.rows.size()));
        mController->InsertContentRows(&mContent, kInvalidColumnID, mContent.CountRows() - 1, 1,
                                       kInvalidColumnID, 1);
    }

private:
    static constexpr ClassID kListBoxBoss{0x9C00};
    static constexpr ImplementationID kRowsViewImpl{0x9C01};

    host::Host mHost;
    NoteLikeContent mContent;
    InterfacePtr<ISCListBoxController> mController;
    std::vector<SCListBoxSortSpec> mSortKeys;
};

void fill_one_at_a_time(benchmark::State& state) {
    NoteListBox listBox(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        listBox.ShowRecords(0);
        state.ResumeTiming();
        for (int64_t row = 0; row < state.range(0); ++row)
            listBox.AppendRecord();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The least the fill cannot avoid: one sort of the same rows by the same comparator.
void floor_stable_sort(benchmark::State& state) {
    NoteListBox listBox(state.range(0));
    NoteLikeContent& content = listBox.Content();
    listBox.ShowRecords(0);
    content.rows.resize(static_cast<std::size_t>(state.range(0)));
    for (int32 row = 0; row < state.range(0); ++row)
        content.rows[static_cast<std::size_t>(row)] = row;
    std::vector<int32> order;
    for (auto _ : state) {
        state.PauseTiming();
        order = content.rows;
        state.ResumeTiming();
        std::stable_sort(order.begin(), order.end(), [&](int32 iRowA, int32 iRowB) {
            return CompareContentRows({&content, iRowA}, {&content, iRowB}, listBox.SortKeys());
        });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A middle row's key changes inside an update scope, which re-sorts when it ends.
void edit_sort_key(benchmark::State& state) {
    NoteListBox listBox(state.range(0) + 1);
    listBox.ShowRecords(static_cast<int32>(state.range(0)));
    ISCListBoxController& controller = listBox.Controller();
    NoteLikeContent& content = listBox.Content();
    const int32 middle = static_cast<int32>(state.range(0) / 2);
    std::size_t edit = 0;
    for (auto _ : state) {
        const int32 row = controller.GetRow(middle).contentRow.row;
        // A text of another record, round and round: the row moves somewhere else each time.
        content.records[static_cast<std::size_t>(content.rows[static_cast<std::size_t>(row)])].text =
            content.records[edit++ % content.records.size()].text;
        ListBoxUpdateScope scope(&controller, 1);
        controller.InvalidateContentCell({&content, row}, kTextColumn);
    }
}

// One pass over the rows, each read as a client reads it.
void walk_rows(benchmark::State& state) {
    NoteListBox listBox(state.range(0));
    listBox.ShowRecords(static_cast<int32>(state.range(0)));
    ISCListBoxController& controller = listBox.Controller();
    for (auto _ : state) {
        int64 sum = 0;
        const int32 count = controller.CountRows();
        for (int32 index = 0; index < count; ++index)
            sum += controller.GetRow(index).contentRow.row;
        benchmark::DoNotOptimize(sum);
    }
}

// 1,000 rows deleted one at a time at scattered places, each removed with the rows behind it renumbered. The
// content's own erasure from its vector, O(n) a row, is not the list box's: it is left out of the time.
void remove_rows(benchmark::State& state) {
    constexpr int kRemovals = 1000;
    NoteListBox listBox(state.range(0));
    ISCListBoxController& controller = listBox.Controller();
    NoteLikeContent& content = listBox.Content();
    std::mt19937 random(20261213);
    for (auto _ : state) {
        state.PauseTiming();
        listBox.ShowRecords(static_cast<int32>(state.range(0)));
        state.ResumeTiming();
        for (int removal = 0; removal < kRemovals; ++removal) {
            const int32 row = static_cast<int32>(random() % content.rows.size());
            state.PauseTiming();
            content.rows.erase(content.rows.begin() + row);
            state.ResumeTiming();
            controller.RemoveContentRows({&content, row}, 1, kTrue, 1);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRemovals);
}

// Rows scattered over a list of N rows, the same in every run.
std::vector<int32> ScatteredRows(int64_t iCount) {
    std::mt19937 random(20261214);
    std::vector<int32> rows(1024);
    for (int32& row : rows)
        row = static_cast<int32>(random() % static_cast<uint32>(iCount));
    return rows;
}

// A click on another row of a single-selection list that has one row selected, as the tracker selects: the
// content's hook asked, the row found again, the old row deselected, both redrawn, the client told.
void select_row(benchmark::State& state) {
    NoteListBox listBox(state.range(0));
    listBox.ShowRecords(static_cast<int32>(state.range(0)));
    ISCListBoxController& controller = listBox.Controller();
    InterfacePtr<ISCListBoxAttributes>(&controller)->SetMultipleSelection(0);
    const std::vector<int32> rows = ScatteredRows(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        int32 row = rows[next++ % rows.size()];
        controller.SelectRow(&row, kTrue, 1, kTrue);
    }
}

// The least a selection move cannot avoid: the row selected before and the new one redrawn whole.
void floor_redraw_two_rows(benchmark::State& state) {
    NoteListBox listBox(state.range(0));
    listBox.ShowRecords(static_cast<int32>(state.range(0)));
    ISCListBoxController& controller = listBox.Controller();
    const std::vector<int32> rows = ScatteredRows(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        controller.RedrawCell(rows[next % rows.size()], kWholeRowColumnID, 0.0, 0.0);
        controller.RedrawCell(rows[++next % rows.size()], kWholeRowColumnID, 0.0, 0.0);
    }
}

} // namespace

BENCHMARK(fill_one_at_a_time)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_FLOOR(fill_one_at_a_time, floor_stable_sort);
QLRY_BENCHMARK_GOAL(fill_one_at_a_time,
                    "3x at 100,000; the ratio at 100,000 within 1.1x the ratio at 10,000");
BENCHMARK(floor_stable_sort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(edit_sort_key)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(edit_sort_key, walk_rows);
QLRY_BENCHMARK_GOAL(edit_sort_key, "within 3x");
BENCHMARK(walk_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(remove_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
QLRY_BENCHMARK_GOAL(remove_rows, "10,000 to 100,000 within 3x");
BENCHMARK(select_row)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
QLRY_BENCHMARK_FLOOR(select_row, floor_redraw_two_rows);
BENCHMARK(floor_redraw_two_rows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
