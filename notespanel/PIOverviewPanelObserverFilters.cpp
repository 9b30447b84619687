#include "notespanel/PIOverviewPanelObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/formatting/IDTimeConversion.h"
#include "framework/text/TextConversions.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/ISCListBoxController.h"
#include "notespanel/AuthorFilterChoices.h"
#include "notespanel/DateFilterChoices.h"
#include "notespanel/FilterDropDownEntries.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/ListContent.h"
#include "notespanel/NoteTimeMinutes.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PanelObserverTag.h"
#include "notespanel/StoreSessionPrefs.h"
#include "notespanel/WithSeconds.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IStoryList.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteOpenUtils.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/IActiveContextUtils.h"
#include "sdk/selection/ITextRangeSelection.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/RangeData.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IStringListControlData.h"

#include <functional>
#include <string>
#include <utility>

namespace {

// Every note of every story of the document, the story filter ignored, from the last to the first; each
// note's data is read once. A note without data is skipped.
void ForEachNoteOf(PIOverviewPanelObserver& ioPanel, IDocument* iDocumentP,
                   const std::function<void(const INoteData&)>& iVisit) {
    const InterfacePtr<IStoryList> stories(iDocumentP);
    if (!stories || !::GetDataBase(iDocumentP))
        return;
    // Kept as they were found: each note is looked up in the database once.
    std::vector<InterfacePtr<INoteData>> notes;
    for (int32 i = 0; i < stories->GetStoryCount(); ++i)
        ioPanel.CollectStoryNotes(stories->GetNthStoryRef(i), [&](UID, InterfacePtr<INoteData>& ioNote) {
            notes.push_back(std::move(ioNote));
        });
    for (auto note = notes.rbegin(); note != notes.rend(); ++note)
        iVisit(**note);
}

// The label of a date entry: the table's date-and-time text, as it stands (never a string key). A list
// holds one per minute, so the text goes from UTF-8 to the label's own encoding in one step.
PMString DateEntryLabel(const kx::formatting::IDateTimeFormatter& iFormatter, uint64 iTicks) {
    const std::string text = ReplaceAllUTF8(iFormatter.Format({true, IDTimeToUnixMillis(IDTime{iTicks})}), 0,
                                            "\xE2\x80\xA9", "\n");
    PMString label(text.c_str(), PMString::kEncodingUTF8);
    label.SetTranslatable(kFalse);
    return label;
}

// The date entry that shows a filter bound: entry 0 for no bound.
int32 EntryShowingDate(const std::vector<uint64>& iEntries, const IDTime& iMinute) {
    return iMinute.GetTime() == 0 ? 0 : EntryShowing(iEntries, iMinute.GetTime());
}

// The date entry that shows a filter bound: the from date is listed as it stands, the to date as its
// minute.
int32 EntryShowingBound(const std::vector<uint64>& iEntries, const IDTime& iBound) {
    const int32 exact = EntryShowingDate(iEntries, iBound);
    return exact != 0 ? exact : EntryShowingDate(iEntries, WithSeconds(iBound, 0));
}

// Stores one filter through the set-prefs command. When the command fails, the drop-down goes back to
// the entry of the filter that stays in force, so that what the panel shows is what it filters by.
void StoreFilterOrShowPrevious(IControlView* iDropDownP, int32 iPreviousEntry, SourceLine iNoCommandLine,
                               SourceLine iNoDataLine,
                               const std::function<void(IQLRYSetSessionPrefsCmdData&)>& iSetOne) {
    try {
        StoreSessionPrefs(kPanelObserverTag, iNoCommandLine, iNoDataLine, iSetOne);
    } catch (...) {
        SetDropDownSelection(iDropDownP, iPreviousEntry, /*notify=*/false);
        throw;
    }
}

IControlView* RequiredWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, SourceLine iMissingLine) {
    IControlView* view = FindPanelWidget(iOwnerP, iWidgetID);
    if (!view)
        FailBug(kPanelObserverTag, iMissingLine);
    return view;
}

// A date drop-down changed: the bound of its entry's minute (seconds 0 for from, 59 for to; unset for
// entry 0) is stored and, once stored, becomes the filter. An entry past the listed minutes changes
// nothing. Answers whether the filter changed.
bool ChangeDateFilter(const IPMUnknown* iPanelP, WidgetID iDropDown, const std::vector<uint64>& iEntries,
                      int32 iSeconds, SourceLine iNoCommandLine, SourceLine iNoDataLine, IDTime& ioFilter,
                      void (IQLRYSetSessionPrefsCmdData::*iSetter)(const IDTime&)) {
    // Found as GetWidgetDropDownSelection finds it, with its reports.
    IControlView* dropDown = FindRequiredPanelWidget(iPanelP, iDropDown, 241, 244);
    const int32 selected = GetDropDownSelection(dropDown);
    if (selected > static_cast<int32>(iEntries.size()))
        return false;
    const IDTime bound = selected >= 1
                             ? WithSeconds(IDTime{iEntries[static_cast<std::size_t>(selected - 1)]}, iSeconds)
                             : IDTime{};
    if (bound == ioFilter)
        return false;
    StoreFilterOrShowPrevious(dropDown, EntryShowingBound(iEntries, ioFilter), iNoCommandLine, iNoDataLine,
                              [&](IQLRYSetSessionPrefsCmdData& ioData) { (ioData.*iSetter)(bound); });
    ioFilter = bound;
    return true;
}

} // namespace

void PIOverviewPanelObserver::FillUserFilterList() {
    FillFilterLists(/*fillUsers=*/true, /*fillDates=*/false);
}

void PIOverviewPanelObserver::FillDateFilterLists() {
    FillFilterLists(/*fillUsers=*/false, /*fillDates=*/true);
}

void PIOverviewPanelObserver::FillFilterLists(bool iFillUsers, bool iFillDates) {
    if (!iFillUsers && !iFillDates)
        return;
    AuthorFilterChoices authors(mUserFilter);
    const IDTime toMinute = WithSeconds(mToDate, 0);
    DateFilterChoices minutes(mFromDate, toMinute);
    if (mDocument) {
        NoteTimeMinutes noteMinutes;
        // One walk for both: reading the notes is what a refill costs most.
        ForEachNoteOf(*this, mDocument.get(), [&](const INoteData& iNote) {
            if (iFillUsers)
                authors.Add(iNote.GetAuthor());
            if (iFillDates) {
                const IDTime minute = noteMinutes.MinuteOf(iNote.GetModificationTime());
                if (minute.GetTime() != 0)
                    minutes.Add(minute);
            }
        });
    }
    if (iFillUsers)
        PutUserNames(authors.TakeSorted());
    if (iFillDates)
        PutDateEntries(minutes.TakeSorted(), toMinute);
}

void PIOverviewPanelObserver::PutUserNames(std::vector<PMString> iNames) {
    IControlView* dropDown = RequiredWidget(this, kUserFilterWidgetID, 1265);
    if (iNames == mUserNames && GetDropDownSelection(dropDown) >= 0 && mDocument)
        return;
    // Until the entries are all in, the mirror matches nothing, so a refill cut short is done again.
    mUserNames.clear();
    ReplaceEntriesAfterFirst(dropDown, iNames, 1277);
    PMString filter(mUserFilter);
    filter.SetTranslatable(kFalse);
    SetDropDownSelection(dropDown, mUserFilter.empty() ? 0 : EntryShowing(iNames, filter), /*notify=*/false);
    mUserNames = std::move(iNames);
    if (mDocument)
        EnableWidgetView(dropDown, true);
}

void PIOverviewPanelObserver::PutDateEntries(std::vector<uint64> iTimes, const IDTime& iToMinute) {
    IControlView* fromDropDown = RequiredWidget(this, kFromDateWidgetID, 1364);
    IControlView* toDropDown = RequiredWidget(this, kToDateWidgetID, 1368);
    if (iTimes == mDateEntries && GetDropDownSelection(fromDropDown) >= 0 &&
        GetDropDownSelection(toDropDown) >= 0 && mDocument)
        return;

    // Every label before any entry goes: a formatter that is missing or fails leaves both lists as they were.
    const kx::formatting::DateTimeFormatterPtr formatterP = kx::formatting::GetTableDateTimeFormatter();
    if (!formatterP)
        SCCheckFailed(kPanelObserverTag, 1404, "formatterP");
    std::vector<PMString> labels;
    labels.reserve(iTimes.size());
    for (const uint64 ticks : iTimes)
        labels.push_back(DateEntryLabel(*formatterP, ticks));

    mDateEntries.clear();
    ReplaceEntriesAfterFirst(fromDropDown, labels, 1364);
    ReplaceEntriesAfterFirst(toDropDown, labels, 1368);
    SetDropDownSelection(fromDropDown, EntryShowingDate(iTimes, mFromDate), /*notify=*/false);
    SetDropDownSelection(toDropDown, EntryShowingDate(iTimes, iToMinute), /*notify=*/false);
    mDateEntries = std::move(iTimes);
    if (mDocument) {
        EnableWidgetView(fromDropDown, true);
        EnableWidgetView(toDropDown, true);
    }
}

void PIOverviewPanelObserver::OnUserFilterChanged() {
    IControlView* dropDown = RequiredWidget(this, kUserFilterWidgetID, 760);
    const InterfacePtr<IStringListControlData> entries(dropDown);
    if (!entries)
        FailBug(kPanelObserverTag, 764);
    const int32 selected = GetDropDownSelection(dropDown);
    const WideString filter = selected > 0 ? WideString(entries->GetString(selected)) : WideString();
    if (filter == mUserFilter)
        return;
    PMString previous(mUserFilter);
    const int32 previousEntry = mUserFilter.empty() ? 0 : EntryShowing(mUserNames, previous);
    StoreFilterOrShowPrevious(dropDown, previousEntry, 783, 787,
                              [&](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetUserFilter(filter); });
    mUserFilter = filter;
    RebuildNoteList(false, false);
}

void PIOverviewPanelObserver::OnFromDateChanged() {
    if (ChangeDateFilter(this, kFromDateWidgetID, mDateEntries, 0, 832, 836, mFromDate,
                         &IQLRYSetSessionPrefsCmdData::SetFromDate))
        RebuildNoteList(false, false);
}

void PIOverviewPanelObserver::OnToDateChanged() {
    if (ChangeDateFilter(this, kToDateWidgetID, mDateEntries, 59, 881, 885, mToDate,
                         &IQLRYSetSessionPrefsCmdData::SetToDate))
        RebuildNoteList(false, false);
}

void PIOverviewPanelObserver::GoToNote(uint8 iMode) {
    if (!mDocument)
        return;
    // A selection message that a rebuild's row removal sends names rows in the middle of their change;
    // the user chose no note, so nothing is shown or opened.
    if (IsRebuilding())
        return;
    PrepareActiveContext();

    const InterfacePtr<ISCListBoxController> controller = QueryNotesList(921, 925);
    const SCListBoxContentRow selected = controller->GetFirstSelectedRow().contentRow;
    if (!selected.contentP || !IsShownRow(selected))
        return;
    const NoteRow& row = mListContent->GetRow(selected.row);
    const UIDRef story = row.story;
    const UID note = row.noteUID;
    const InterfacePtr<ITextModel> textModel = InstantiateObject<ITextModel>(story);
    if (!textModel)
        return;
    const auto noteUtils = UtilsBoss::Query<INoteStoryUtils>();
    int32 anchorIndex = 0;
    int32 length = 0;
    if (!noteUtils || !noteUtils->GetNoteSpan(textModel.get(), note, anchorIndex, length))
        return;

    const auto openUtils = UtilsBoss::Query<INoteOpenUtils>();
    const bool open = iMode == 1 || (openUtils && openUtils->GetOpenNoteWhenShown());
    if (open && openUtils) {
        openUtils->OpenNote(::GetUIDRef(mDocument.get()), story, note, OpenNoteFocus::kActivateNote,
                            OpenNoteSelection::kKeepCaret);
    }
    if (iMode == 1)
        return;

    const auto selectionUtils = UtilsBoss::Query<ITextSelectionUtils>();
    int32 position = 0;
    if (!selectionUtils || !selectionUtils->FindNotePosition(story, anchorIndex, position))
        return;
    {
        const InterfacePtr<IPMUnknown> target(QueryDocumentSelectionTarget(mDocument.get()));
        if (!target)
            return;
        selectionUtils->PrepareTextTarget(target.get(), position, story);
    }
    const InterfacePtr<IPMUnknown> target(QueryDocumentSelectionTarget(mDocument.get()));
    if (!target)
        return;
    InterfacePtr<ITextRangeSelection> selection(target.get(), ITextSelectionSuite::kDefaultIID);
    if (!selection)
        selection = InterfacePtr<ITextRangeSelection>(target.get(), ITextSelectionSuiteOld::kDefaultIID);
    if (!selection)
        return;
    const RangeData caret = RangeData(position + 1, position + 1, RangeData::Lean::kLeanForward)
                                .ClippedTo(textModel->TotalLength());
    selection->SelectTextRange(story, caret, SelectionScroll::kScrollIntoView, SelectionMerge::kReplace);
}

void PIOverviewPanelObserver::SyncListSelection() {
    if (!mSyncSelection || !mDocument)
        return;
    const InterfacePtr<IStoryList> stories(mDocument.get());
    if (!stories || stories->GetStoryCount() == 0)
        return;
    const auto selectionUtils = UtilsBoss::Query<ITextSelectionUtils>();
    if (!selectionUtils)
        return;
    UIDRef story;
    int32 start = 0;
    selectionUtils->GetCurrentTextSelection(story, start);
    if (!story.IsValid())
        return;
    const InterfacePtr<ITextModel> textModel = InstantiateObject<ITextModel>(story);
    if (!textModel)
        FailBug(kPanelObserverTag, 1058);

    const NoteSpanIndex* spans = mNoteSpans.Find(story);
    int32 row = spans ? spans->FindRow(start) : -1;
    // An index kept from before names rows as they stood then: one that no longer holds is made anew.
    if (!spans || (row >= 0 && !ShowsNoteOf(row, story))) {
        row = mNoteSpans.Keep(story, IndexNoteSpans(story, *textModel, *selectionUtils)).FindRow(start);
    }
    if (row < 0)
        return;

    const InterfacePtr<ISCListBoxController> controller = QueryNotesList(1087, 1091);
    const SCListBoxContentRow contentRow{mListContent.get(), row};
    controller->SelectContentRows({contentRow}, /*notifyContent=*/kTrue, /*redrawMode=*/2,
                                  /*broadcast=*/kFalse);
    SCThrowGlobalError();
    controller->ScrollContentRowIntoView(contentRow, -1, 0.0);
    SCThrowGlobalError();
}

void PIOverviewPanelObserver::ForgetNoteSpans() {
    mNoteSpans.Forget();
}

NoteSpanIndex PIOverviewPanelObserver::IndexNoteSpans(const UIDRef& iStory, const ITextModel& iTextModel,
                                                      const ITextSelectionUtils& iSelectionUtils) const {
    const auto noteUtils = UtilsBoss::Query<INoteStoryUtils>();
    std::vector<NoteSpan> spans;
    if (!noteUtils)
        return NoteSpanIndex(std::move(spans));
    for (int32 i = mListContent->CountRows() - 1; i >= 0; --i) {
        const NoteRow& row = mListContent->GetRow(i);
        if (row.story != iStory)
            continue;
        NoteSpan span;
        span.row = i;
        if (!noteUtils->GetNoteSpan(&iTextModel, row.noteUID, span.anchorIndex, span.length))
            continue;
        span.anchorPosition = iSelectionUtils.GetAnchorPosition(iStory, span.anchorIndex);
        spans.push_back(span);
    }
    return NoteSpanIndex(std::move(spans));
}

bool PIOverviewPanelObserver::IsShownRow(const SCListBoxContentRow& iRow) const {
    return iRow.contentP == mListContent.get() && iRow.row >= 0 && iRow.row < mListContent->CountRows();
}

bool PIOverviewPanelObserver::ShowsNoteOf(int32 iRow, const UIDRef& iStory) const {
    return IsShownRow({mListContent.get(), iRow}) && mListContent->GetRow(iRow).story == iStory;
}

void PIOverviewPanelObserver::PrepareActiveContext() const {
    const auto contextUtils = UtilsBoss::Query<IActiveContextUtils>();
    if (!contextUtils)
        return;
    const InterfacePtr<IActiveContextState> state(static_cast<IActiveContextState*>(
        contextUtils->QueryActiveContextObject(IActiveContextState::kDefaultIID)));
    if (state)
        contextUtils->RestoreActiveContext(state.get(), state->GetState());
}
