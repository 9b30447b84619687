// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/PIOverviewPanelObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/widgets/WidgetHelpers.h"
#include "notespanel/AuthorFilterChoices.h"
#include "notespanel/DateFilterChoices.h"
#include "notespanel/DateFilterEntries.h"
#include "notespanel/FilterDropDownEntries.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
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

// Stores one filter through the set-prefs command. When the command fails, the drop-down goes back to
// the entry of the filter that stays in force, so that what the panel shows is what it filters by.
void StoreFilterOrShowPrevious(IControlView* iDropDownP, int32 iPreviousEntry, SourceLine iNoCommandLine,
                               SourceLine iNoDataLine,
                               const std::function<void(IQLRYSetSessionPrefsCmdData&)>& iSetOne) {
    try {
        StoreSessionPrefs(kPanelObserverTag, iNoCommandLine, iNoDataLine, iSetOne);
    } catch (...) {
        SetDropDownSelection(iDropDownP, iPreviousEntry, /*iNotify=*/false);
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
    FillFilterLists(/*iFillUsers=*/true, /*iFillDates=*/false);
}

void PIOverviewPanelObserver::FillDateFilterLists() {
    FillFilterLists(/*iFillUsers=*/false, /*iFillDates=*/true);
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
    SetDropDownSelection(dropDown, mUserFilter.empty() ? 0 : EntryShowing(iNames, filter), /*iNotify=*/false);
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
    SetDropDownSelection(fromDropDown, EntryShowingDate(iTimes, mFromDate), /*iNotify=*/false);
    SetDropDownSelection(toDropDown, EntryShowingDate(iTimes, iToMinute), /*iNotify=*/false);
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
