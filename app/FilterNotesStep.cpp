/*
 * Holds two steps that work on the notes panel's author, from-date and to-date drop-downs.
 * FilterNotesStep records each drop-down's selected entry, picks an author and a time window
 * through the drop-down controller and prints the rows left. RestoreFiltersStep later picks the
 * recorded entries again. It reads the filter step's EntriesBefore through a reference, so it must
 * run after that step, while the step object still lives.
 */
#include "FilterNotesStep.h"

#include "DemoContext.h"
#include "PanelWidget.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"

namespace {

constexpr WidgetID kUserFilter{0x81C40};
constexpr WidgetID kFromDate{0x81C41};
constexpr WidgetID kToDate{0x81C42};
// kFilters and kFilterNames share their order (0 author, 1 from, 2 to), the same indexes
// mEntriesBefore and the restore loop use.
constexpr WidgetID kFilters[3] = {kUserFilter, kFromDate, kToDate};
constexpr const char* kFilterNames[3] = {"author", "from", "to"};

// Selects the entry as a click of the user does: the drop-down tells the panel.
void Pick(DemoContext& context, IControlView* dropDown, int32 entry, const char* what) {
    const InterfacePtr<IStringListControlData> entries(dropDown);
    InterfacePtr<IDropDownListController>(dropDown)->Select(entry, kTrue, kTrue);
    // An entry may be a key of the plug-in's strings; the user reads its translation.
    PMString shown = entries->GetString(entry);
    shown.Translate();
    context.out << what << ": entry " << entry << " \"" << shown.GetUTF8String() << "\"\n";
}

} // namespace

void FilterNotesStep::Run(DemoContext& context) {
    IControlView* authors = PanelWidget(context, mWidgets.panel, kUserFilter);
    IControlView* from = PanelWidget(context, mWidgets.panel, kFromDate);
    IControlView* to = PanelWidget(context, mWidgets.panel, kToDate);
    const InterfacePtr<IStringListControlData> authorEntries(authors);
    const InterfacePtr<IStringListControlData> dateEntries(from);
    // The author search starts at entry 1, so fewer than two entries leaves no author to pick. The
    // step then returns before recording anything, EntriesBefore stays all -1, and the restore
    // step picks nothing.
    if (authorEntries->Length() < 2) {
        context.out << "the author drop-down lists no author: nothing picked\n";
        return;
    }
    for (int i = 0; i < 3; ++i)
        mEntriesBefore[i] =
            InterfacePtr<IDropDownListController>(PanelWidget(context, mWidgets.panel, kFilters[i]))
                ->GetSelected();

    // Falls back to entry 1, the first author, when no entry's text equals mAuthor; if several
    // match, the last one wins.
    int32 author = 1;
    for (int32 i = 1; i < authorEntries->Length(); ++i) {
        if (authorEntries->GetString(i).GetUTF8String() == mAuthor)
            author = i;
    }
    Pick(context, authors, author, "author");
    // Entry 0 is not counted as a minute. For example, 10 entries give 9 minutes and a window from
    // entry 2 to entry 7. With fewer than 4 minutes, the dates are left as they were.
    const int32 minutes = dateEntries->Length() - 1;
    if (minutes >= 4) {
        Pick(context, from, 2, "from");
        Pick(context, to, minutes - 2, "to");
    }

    context.out << "rows left:\n";
    PanelRowsTable::Read(context, mWidgets).Print(context.out);
}

void RestoreFiltersStep::Run(DemoContext& context) {
    const std::array<int32, 3>& entries = mFilter.EntriesBefore();
    // The dates first: a time window picked back before the author lets the author's rows through.
    for (int i : {1, 2, 0}) {
        // -1 marks a drop-down that was never recorded, and it is left alone.
        if (entries[i] >= 0)
            Pick(context, PanelWidget(context, mWidgets.panel, kFilters[i]), entries[i], kFilterNames[i]);
    }
    const InterfacePtr<ITextControlData> count(PanelWidget(context, mWidgets.panel, mWidgets.countText));
    context.out << "rows: " << count->GetString().GetUTF8String() << '\n';
}
