// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/PIOverviewPanelObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/frame/ObserverAttachment.h"
#include "framework/frame/PanelRefreshMessage.h"
#include "framework/frame/PlugInState.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/ListBoxRedrawModes.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/ListBoxUpdateScope.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/ListContent.h"
#include "notespanel/NoteExcerpt.h"
#include "notespanel/NoteListColumns.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PanelObserverTag.h"
#include "notespanel/ScopedIncrement.h"
#include "notespanel/TessanArticle.h"
#include "notespanel/TessanVariant.h"
#include "notespanel/WithSeconds.h"
#include "sdk/document/DocumentMessages.h"
#include "sdk/document/IStoryList.h"
#include "sdk/document/IUserUtils.h"
#include "sdk/editorial/EditorialIDs.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/notes/NoteMessages.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IUserColors.h"
#include "sdk/session/IWorkspace.h"
#include "sdk/table/ITableCellText.h"
#include "sdk/table/ITableModel.h"
#include "sdk/table/ITableModelOwner.h"
#include "sdk/table/TableClasses.h"
#include "sdk/text/IOwnedItemUtils.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/TextMessages.h"
#include "sdk/widgets/IControlView.h"

namespace {

// Keeps the seconds, unlike the minute cut the date filters use. An unset time gives a
// default-constructed IDTime.
IDTime ToIDTime(const GlobalTime& iTime) {
    IDTime time;
    if (!iTime.IsSet())
        return time;
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    iTime.GetTime(year, month, day, hour, minute, second);
    time.SetTime(year, month, day, hour, minute, second);
    return time;
}

// Colours within SameCoordinate's tolerance count as equal, so a colour that differs only in
// rounding neither marks a cell changed nor redraws it.
bool ColorDiffers(double iA, double iB) {
    return !SameCoordinate(iA, iB);
}

// The session's user colours, where every row's author colour comes from: a session without them is a bug.
InterfacePtr<IUserColors> RequireUserColors(SourceLine iMissingLine) {
    // The colours are queried from the execution context's session itself.
    InterfacePtr<IUserColors> userColors(GetExecutionContextSession());
    if (!userColors)
        FailBug(kPanelObserverTag, iMissingLine);
    return userColors;
}

} // namespace

void PIOverviewPanelObserver::RebuildNoteList(bool iFillUsers, bool iFillDates) {
    // No rebuild in any plug-in state ordered after kPlugInRunning; the rows and bindings are left
    // as they are.
    if (static_cast<int32>(PlugInState) > static_cast<int32>(kPlugInRunning))
        return;
    // IsRebuilding holds for the whole rebuild, early returns and exceptions included. The nested
    // rebuild of a rebind raises the depth once more.
    const ScopedIncrement rebuilding(mRebuildDepth);
    // Rows may move, appear or go, so the spans cached for caret lookups are dropped first.
    ForgetNoteSpans();
    // False means either that there is nothing to list or that a full rebind has already rebuilt
    // the list, so this pass stops.
    if (!KeepFrontDocumentBound(iFillUsers, iFillDates))
        return;

    const InterfacePtr<ISCListBoxController> controller = QueryNotesList(1548, 1552);
    // Only checked here, before any row is marked stale: a session without user colours stops the
    // rebuild with the rows as they were.
    RequireUserColors(1556);
    // Every row starts stale. FillNoteRow and AddOrUpdateNoteRow clear the flag of each row the
    // walk meets again, and RemoveStaleRows takes out the rest.
    mListContent->MarkAllRowsStale();
    mListContent->ResetUnknownSortKeyWarning();

    // Copies that the merge may turn on. A changed author asks for the user list, and a modified
    // time that still differs after WithSeconds(…, 0) asks for the date lists.
    bool fillUsers = iFillUsers;
    bool fillDates = iFillDates;
    // The new rows go to the list box in one go once they are all read: one sort of them all, or one search
    // each when they are few, instead of an insertion with its redraw per row. Rows read before a failure
    // are still shown.
    mFirstRowToShow = mListContent->CountRows();
    try {
        MergeRows(controller.get(), fillUsers, fillDates);
    } catch (...) {
        ShowEveryRowOnce(controller.get());
        throw;
    }
    ShowEveryRowOnce(controller.get());

    // After a whole merge, the count shows the final rows and the attachments are made on the
    // bound document. The filter lists are filled last, from the flags the merge left.
    controller->InvalidateView();
    ShowNoteCount();
    AttachAfterRebuild(controller.get());
    ShowStoryFilterState();
    FillFilterLists(fillUsers, fillDates);
}

// Cases: A bound with A in front answers true. A bound with B or nothing in front rebinds and
// answers false. Nothing bound with B in front takes B and answers true. Nothing bound and nothing
// in front answers false.
bool PIOverviewPanelObserver::KeepFrontDocumentBound(bool iFillUsers, bool iFillDates) {
    IDocument* front = GetFrontDocument();
    if (front != mDocument.get()) {
        if (mDocument) {
            // Another document, or none, is in front since the binding: the old one's stories and rows go
            // first, then the front one is bound from scratch.
            RebindFrontDocument(iFillUsers, iFillDates);
            return false;
        }
        if (front) {
            // The front document gets a reference of its own before mDocument takes it over, so
            // the panel holds it independently of the caller.
            front->AddRef();
            mDocument.reset(front);
        }
    }
    return mDocument.get() != nullptr;
}

void PIOverviewPanelObserver::ShowNoteCount() {
    PMString count;
    count.AsNumber(mListContent->CountRows());
    // Not translatable, so the number is shown as it is and not looked up as a string key.
    count.SetTranslatable(kFalse);
    SetWidgetText(this, kNoteCountWidgetID, count);
}

// Runs after every complete rebuild, with attachment kinds that DetachFromDocument undoes one for
// one. The editorial protocol is attached only while a variant is present.
void PIOverviewPanelObserver::AttachAfterRebuild(ISCListBoxController* iControllerP) {
    AttachObserverTo(kRegularAttachment, this, iControllerP, kListBoxProtocol);
    for (ProtocolID protocol : {kStoryListProtocol, kNotesProtocol, kDocumentUsersProtocol})
        AttachObserverTo(kRegularAttachment, this, mDocument.get(), protocol);
    AttachObserverTo(kLazyAttachment, this, mDocument.get(), kPanelRefreshProtocol);
    AttachObserverTo(kRegularAttachment, this, mDocument.get(), kDocumentContentProtocol);
    if (AnyTessanVariant())
        AttachObserverTo(kRegularAttachment, this, mDocument.get(), kEditorialProtocol);
    const InterfacePtr<IWorkspace> workspace = QueryWorkspace(1653);
    AttachObserverTo(kRegularAttachment, this, workspace.get(), kUserColorsProtocol);
}

void PIOverviewPanelObserver::ShowStoryFilterState() {
    IControlView* checkBox = FindPanelWidget(this, kStoryFilterWidgetID);
    if (!checkBox)
        FailBug(kPanelObserverTag, 1214);
    // Enabled and set after each rebuild without notification, so setting it does not come back as
    // a story filter change.
    EnableWidgetView(checkBox, true);
    SetViewChecked(checkBox, mStoryFilter != 0, /*iNotify=*/false);
}

// The rows read are shown whether the walk finished or not, and mFirstRowToShow is back at -1
// either way. Stale rows go only after a whole walk, since a failed walk would remove rows it
// never reached.
void PIOverviewPanelObserver::MergeRows(ISCListBoxController* iControllerP, bool& ioFillUsers,
                                        bool& ioFillDates) {
    try {
        WalkStories(ioFillUsers, ioFillDates);
    } catch (...) {
        ShowRowsReadAtOnce(iControllerP);
        throw;
    }
    ShowRowsReadAtOnce(iControllerP);
    RemoveStaleRows(iControllerP);
}

// Only the counts are compared. Equal counts leave the list box alone; different counts give it
// the whole content again.
void PIOverviewPanelObserver::ShowEveryRowOnce(ISCListBoxController* iControllerP) {
    if (iControllerP->CountRows() != mListContent->CountRows())
        iControllerP->SetContent(mListContent.get(), kInvalidColumnID);
}

void PIOverviewPanelObserver::WalkStories(bool& ioFillUsers, bool& ioFillDates) {
    // Every listed story's notes are found before the first row is made, so that the rows are reserved
    // once: a content that grows while the walk appends moves every row it holds at each growth.
    std::vector<StoryNotes> listed = ListStoriesAndTheirNotes();
    // The sum counts every collected note, including those the filters will leave out, so the
    // reservation can exceed the rows appended.
    std::size_t notes = 0;
    for (const StoryNotes& story : listed)
        notes += story.notes.size();
    mListContent->ReserveRows(notes);
    for (StoryNotes& story : listed)
        AddStoryNotesToList(story.story, story.notes, ioFillUsers, ioFillDates);
}

std::vector<PIOverviewPanelObserver::StoryNotes> PIOverviewPanelObserver::ListStoriesAndTheirNotes() {
    std::vector<StoryNotes> listed;
    const InterfacePtr<IStoryList> stories(mDocument.get());
    if (!stories)
        return listed;
    const int32 storyCount = stories->GetStoryCount();
    for (int32 i = 0; i < storyCount; ++i) {
        const UIDRef story = stories->GetNthStoryRef(i);
        // A story without a text model is neither attached to nor walked.
        const InterfacePtr<ITextModel> textModel = InstantiateObject<ITextModel>(story);
        if (!textModel)
            continue;
        if (mStoryFilter != 0) {
            const InterfacePtr<INoteStoryUtils> noteUtils = UtilsBoss::Query<INoteStoryUtils>();
            if (!noteUtils)
                FailBug(kPanelObserverTag, 307);
            if (noteUtils->IsHiddenStory(textModel.get())) {
                // Attached while the filter was off: its changes no longer concern the list.
                DetachObserverFrom(kRegularAttachment, this, story, kNotesProtocol);
                DetachObserverFrom(kRegularAttachment, this, story, kTextProtocol);
                continue;
            }
        }
        // A listed story is attached to before its notes are read, so later text or notes changes
        // to it reach Update.
        AttachObserverTo(kRegularAttachment, this, story, kNotesProtocol);
        AttachObserverTo(kRegularAttachment, this, story, kTextProtocol);
        // The walk already holds each note's data: kept rather than asked of the database again.
        StoryNotes& found = listed.emplace_back(StoryNotes{story, {}});
        // The finder's UID is not needed here: the row's note UID comes from the note data in
        // FillNoteRow.
        CollectStoryNotes(story, [&](UID, InterfacePtr<INoteData>& ioNoteData) {
            found.notes.push_back(std::move(ioNoteData));
        });
    }
    return listed;
}

void PIOverviewPanelObserver::ShowRowsReadAtOnce(ISCListBoxController* iControllerP) {
    const int32 first = mFirstRowToShow;
    // Reset before any call that can fail, so from here on AddOrUpdateNoteRow inserts new rows
    // into the list box one at a time.
    mFirstRowToShow = -1;
    const int32 count = mListContent->CountRows() - first;
    // Example: 5 rows before the walk and 8 after give first 5 and count 3, inserted as one block
    // at 5. First 0 means the list was empty, so the whole content is set instead.
    if (first < 0 || count <= 0)
        return;
    if (first == 0)
        iControllerP->SetContent(mListContent.get(), kInvalidColumnID);
    else
        iControllerP->InsertContentRows(mListContent.get(), kInvalidColumnID, first, count, kInvalidColumnID,
                                        kRedrawChanged);
    SCThrowGlobalError();
}

void PIOverviewPanelObserver::RemoveStaleRows(ISCListBoxController* iControllerP) {
    // Each run of stale rows goes in one call, from the last run to the first, so that the list box renumbers
    // the rows behind a run once: picking one author of many takes its rows out in a run per kept row, not
    // one call per row.
    for (int32 end = mListContent->CountRows(); end > 0;) {
        // Example: rows 0 to 3 are stale, kept, stale, stale. The first run found is 2 to 3, two
        // rows removed at 2; then row 1 is passed over; then row 0 is removed on its own.
        if (!mListContent->GetRow(end - 1).stale) {
            --end;
            continue;
        }
        int32 first = end - 1;
        while (first > 0 && mListContent->GetRow(first - 1).stale)
            --first;
        // The content loses the run last row first, so each erased index is still valid. The list
        // box is then told the run's first index and length.
        for (int32 row = end; row-- > first;)
            mListContent->EraseRow(row);
        iControllerP->RemoveContentRows({mListContent.get(), first}, end - first,
                                        /*iShiftFollowingRows=*/kTrue, kRedrawChanged);
        SCThrowGlobalError();
        end = first;
    }
}

void PIOverviewPanelObserver::AddStoryNotesToList(const UIDRef& iStory,
                                                  const std::vector<InterfacePtr<INoteData>>& iNotes,
                                                  bool& ioFillUsers, bool& ioFillDates) {
    for (const InterfacePtr<INoteData>& noteData : iNotes) {
        // A note that the filters leave out costs no excerpt: picking one author of many reads every note.
        if (!PassesFilters(noteData.get()))
            continue;
        NoteRow row;
        FillNoteRow(iStory, noteData.get(), &row);
        // The row is moved on, and AddOrUpdateNoteRow moves it into the content when the note is
        // new.
        AddOrUpdateNoteRow(std::move(row), ioFillUsers, ioFillDates);
    }
}

bool PIOverviewPanelObserver::PassesFilters(const INoteData* iNoteDataP) const {
    // The author filter must match the whole name exactly; an empty filter lets every author pass.
    if (!mUserFilter.empty() && !(mUserFilter == iNoteDataP->GetAuthor()))
        return false;
    // With no date bound set, the modification time is not even read. A bound of 0 ticks counts as
    // unset.
    if (mFromDate.GetTime() == 0 && mToDate.GetTime() == 0)
        return true;
    const IDTime modified = ToIDTime(iNoteDataP->GetModificationTime());
    if (mFromDate.GetTime() != 0 && modified < mFromDate)
        return false;
    // Both bounds are inclusive. With from 10:00 and to 11:00, notes modified at 10:00 and at
    // 11:00 pass, but 09:59 and 11:00:30 do not, since seconds are kept.
    return mToDate.GetTime() == 0 || !(modified > mToDate);
}

// A story without a text model, or a host without the owned-item utilities, yields no notes and no
// error. Items are read over the whole text, 0 to TotalLength - 1, in text order. A table's notes
// are reported where the table sits; other items are reported only when they carry note data.
void PIOverviewPanelObserver::CollectStoryNotes(const UIDRef& iStory, const NoteFound& iFound) {
    const InterfacePtr<ITextModel> textModel = InstantiateObject<ITextModel>(iStory);
    if (!textModel)
        return;
    const InterfacePtr<IOwnedItemUtils> ownedItems = UtilsBoss::Query<IOwnedItemUtils>();
    if (!ownedItems)
        return;
    OwnedItemDataList items;
    ownedItems->GetOwnedItems(textModel.get(), 0, textModel->TotalLength() - 1, items);
    for (const OwnedItemData& item : items) {
        const UIDRef object(iStory.GetDataBase(), item.uid);
        if (item.classID == kTableBoss) {
            CollectTableNotes(object, iFound);
        } else if (InterfacePtr<INoteData> note = InstantiateObject<INoteData>(object); note) {
            iFound(item.uid, note);
        }
    }
}

// A table without its owner, model, cell access or cell text is a bug, each case reported with its
// own line. Every cell the model iterates is walked, and each text thread of the cell in turn.
void PIOverviewPanelObserver::CollectTableNotes(const UIDRef& iTable, const NoteFound& iFound) {
    const InterfacePtr<ITableModelOwner> owner = InstantiateObject<ITableModelOwner>(iTable);
    if (!owner)
        FailBug(kPanelObserverTag, 424);
    const InterfacePtr<ITableModel> model(owner->QueryModel());
    if (!model)
        FailBug(kPanelObserverTag, 427);
    const InterfacePtr<ITableTextAccess> cellTexts(
        static_cast<ITableTextAccess*>(model->QueryCellTextAccess()));
    if (!cellTexts)
        FailBug(kPanelObserverTag, 431);
    // Tables nested in a cell are listed among the cell's items but not walked: their notes are not
    // the panel's.
    for (const GridID& cell : *model) {
        const ITableCellText* cellText = cellTexts->GetCellText(cell);
        if (!cellText)
            FailBug(kPanelObserverTag, 455);
        for (int32 k = 0; k < cellText->GetThreadCount(); ++k)
            CollectCellNotes(cellText, iTable, k, iFound);
    }
}

void PIOverviewPanelObserver::CollectCellNotes(const ITableCellText* iCellTextP, const UIDRef& iTable,
                                               int32 iThreadIndex, const NoteFound& iFound) {
    OwnedItemDataList items;
    // The cell's items are resolved in the table's database, and items without note data are
    // passed over.
    iCellTextP->GetOwnedItems(iCellTextP->GetThreadKey(iThreadIndex), items);
    for (const OwnedItemData& item : items) {
        if (InterfacePtr<INoteData> note =
                InstantiateObject<INoteData>(UIDRef(iTable.GetDataBase(), item.uid));
            note)
            iFound(item.uid, note);
    }
}

void PIOverviewPanelObserver::FillNoteRow(const UIDRef& iStory, INoteData* iNoteDataP, NoteRow* oRowData) {
    if (oRowData == nullptr)
        SCArgCheckFailed(kPanelObserverTag, 553, "oRowData != nullptr");
    if (iNoteDataP == nullptr)
        SCArgCheckFailed(kPanelObserverTag, 554, "iNoteDataP != nullptr");

    // The author's user index in the story's database picks the colour. Without the user
    // utilities, the unknown index is asked of the colours instead.
    WideString author = iNoteDataP->GetAuthor();
    int32 userIndex = kUnknownUserIndex;
    if (const InterfacePtr<IUserUtils> users = UtilsBoss::Query<IUserUtils>(); users)
        userIndex = users->GetUserIndex(iStory.GetDataBase(), author);
    const InterfacePtr<IUserColors> userColors = RequireUserColors(564);

    oRowData->author = std::move(author);
    oRowData->modified = ToIDTime(iNoteDataP->GetModificationTime());
    // The note's UID is read back from the database for the note data pointer; it is the row's
    // identity at the next rebuild.
    const UIDRef note(iStory.GetDataBase(), iStory.GetDataBase()->GetUID(iNoteDataP));
    BuildNoteExcerpt(note, oRowData->excerpt);
    const PMRGBColor color = userColors->GetUserColor(userIndex);
    oRowData->authorRed = color.red;
    oRowData->authorGreen = color.green;
    oRowData->authorBlue = color.blue;
    oRowData->created = ToIDTime(iNoteDataP->GetCreationTime());
    oRowData->noteUID = note.GetUID();
    oRowData->story = iStory;
    // The article UID and name are filled in whether or not a variant is present;
    // AddOrUpdateNoteRow compares them only when one is.
    GetTessanArticle(iStory, oRowData->articleUID, oRowData->articleName);
    oRowData->stale = false;
}

// Three paths, chosen by the note UID. A new note during a walk is only appended and is shown
// later by ShowRowsReadAtOnce. A new note outside a walk is appended and inserted into the list
// box at once. A known note's row is updated field by field, and only its changed cells are
// redrawn.
void PIOverviewPanelObserver::AddOrUpdateNoteRow(NoteRow iRow, bool& ioFillUsers, bool& ioFillDates) {
    const int32 index = mListContent->FindRowByNoteUID(iRow.noteUID);
    if (index < 0 && mFirstRowToShow >= 0) {
        mListContent->AppendRow(std::move(iRow));
        return;
    }
    if (index < 0) {
        const InterfacePtr<ISCListBoxController> controller = QueryNotesList(603, 607);
        const int32 added = mListContent->AppendRow(std::move(iRow));
        SCThrowGlobalError();
        controller->InsertContentRows(mListContent.get(), kInvalidColumnID, added, 1, kInvalidColumnID,
                                      kRedrawChanged);
        SCThrowGlobalError();
        return;
    }

    NoteRow& row = mListContent->GetRow(index);
    // The story is not a column: it is updated and the row kept, with no redraw.
    row.story = iRow.story;
    row.stale = false;

    std::vector<uint64> changedColumns;
    if (!(row.author == iRow.author)) {
        // The author, modified time and article go through the content's setters, which keep the
        // row's sort keys; the excerpt and colours are assigned directly.
        mListContent->SetAuthor(index, iRow.author);
        ioFillUsers = true;
        changedColumns.push_back(kAuthorColumnID);
    }
    if (row.excerpt != iRow.excerpt) {
        row.excerpt = iRow.excerpt;
        changedColumns.push_back(kExcerptColumnID);
    }
    if (row.modified != iRow.modified) {
        // The date lists are refilled only when the times still differ after WithSeconds(…, 0) on
        // both sides; the cell is redrawn for any difference.
        if (WithSeconds(row.modified, 0) != WithSeconds(iRow.modified, 0))
            ioFillDates = true;
        mListContent->SetModified(index, iRow.modified);
        changedColumns.push_back(kModifiedColumnID);
    }
    if (ColorDiffers(row.authorRed, iRow.authorRed) || ColorDiffers(row.authorGreen, iRow.authorGreen) ||
        ColorDiffers(row.authorBlue, iRow.authorBlue)) {
        row.authorRed = iRow.authorRed;
        row.authorGreen = iRow.authorGreen;
        row.authorBlue = iRow.authorBlue;
        // A colour change is redrawn in the author column.
        changedColumns.push_back(kAuthorColumnID);
    }
    // Article changes are looked at only while the article column exists.
    if (AnyTessanVariant() && (row.articleUID != iRow.articleUID || !(row.articleName == iRow.articleName))) {
        mListContent->SetArticle(index, iRow.articleUID, iRow.articleName);
        changedColumns.push_back(kArticleColumnID);
    }
    if (changedColumns.empty())
        return;

    // An unchanged row needs no list box at all; a changed one redraws its changed cells and re-sorts once.
    const InterfacePtr<ISCListBoxController> controller = QueryNotesList(603, 607);
    ListBoxUpdateScope scope(controller.get(), kRedrawChanged);
    for (uint64 column : changedColumns)
        controller->InvalidateContentCell({mListContent.get(), index}, column);
}
