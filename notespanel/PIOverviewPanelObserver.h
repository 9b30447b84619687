#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "notespanel/NoteRow.h"
#include "notespanel/StoryNoteSpans.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/UIDList.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ActiveSelectionObserver.h"
#include "sdk/session/IWorkspace.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

#include <functional>
#include <memory>
#include <vector>

class INoteData;
class ITextModel;
class ITextSelectionUtils;
class ITableCellText;
class ListContent;

// The notes panel's observer: binds to the front document, keeps the list of its notes and rebuilds it
// after every change that matters.
//
// The bound document is held with a reference and compared by identity, so a document that closed while
// bound is never read after it went, and one that happens to reuse its address is still bound anew.
class PIOverviewPanelObserver : public ActiveSelectionObserver {
public:
    explicit PIOverviewPanelObserver(IPMUnknown* iBossP);
    ~PIOverviewPanelObserver() override;

    void Update(ChangeID iChange, ISubject* iSubjectP, ProtocolID iProtocol,
                IPMUnknown* iChangedByP) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void LazyUpdate(ISubject* iSubjectP, ProtocolID iProtocol, const LazyNotificationData* iDataP) override;
    void SelectionChanged() override;

    // What tests and the demo read of the panel's state.
    ListContent* GetListContent() const { return mListContent.get(); }
    IDocument* GetBoundDocument() const { return mDocument.get(); }

    // Attaching, binding and the deferred refresh.
    void RequestLazyRefresh();
    void BindFrontDocument();
    void DetachFromDocument();
    void ResetFilterWidgets();

    // Note collection.
    void RebuildNoteList(bool iFillUsers, bool iFillDates);
    // The rebuild's steps. Binds the front document when none is bound; when another one is, or none is in
    // front, rebinds in full and answers false, as when no document is left to list.
    bool KeepFrontDocumentBound(bool iFillUsers, bool iFillDates);
    void ShowNoteCount();
    // Each attachment only when not yet made: the list box, the document's protocols, the workspace.
    void AttachAfterRebuild(ISCListBoxController* iControllerP);
    void ShowStoryFilterState();
    // The story's notes, in the order CollectStoryNotes found them, merged into the rows.
    void AddStoryNotesToList(const UIDRef& iStory, const std::vector<InterfacePtr<INoteData>>& iNotes,
                             bool& ioFillUsers, bool& ioFillDates);
    // Hands each note of the story to iFound, in the text's order (a table's cells' notes at the table's
    // place), with the note data it was found by; iFound may take that reference.
    using NoteFound = std::function<void(UID iNote, InterfacePtr<INoteData>& ioNoteData)>;
    void CollectStoryNotes(const UIDRef& iStory, const NoteFound& iFound);
    void CollectTableNotes(const UIDRef& iTable, const NoteFound& iFound);
    void CollectCellNotes(const ITableCellText* iCellTextP, const UIDRef& iTable, int32 iThreadIndex,
                          const NoteFound& iFound);
    void FillNoteRow(const UIDRef& iStory, INoteData* iNoteDataP, NoteRow* oRowData);
    // The author, from and to filters, in that order, as the row of the note would meet them.
    bool PassesFilters(const INoteData* iNoteDataP) const;
    // Takes the row: a new one is moved into the content, not copied.
    void AddOrUpdateNoteRow(NoteRow iRow, bool& ioFillUsers, bool& ioFillDates);

    // The filter drop-downs (PIOverviewPanelObserverFilters.cpp).
    void FillUserFilterList();
    void FillDateFilterLists();
    // Both fills, or either, over one walk of the notes, as a rebuild asks for them.
    void FillFilterLists(bool iFillUsers, bool iFillDates);
    void OnUserFilterChanged();
    void OnFromDateChanged();
    void OnToDateChanged();
    // Navigation and selection following (PIOverviewPanelObserverNavigation.cpp).
    // Mode 0 shows the selected row's note in the document, mode 1 opens it.
    void GoToNote(uint8 iMode);
    void SyncListSelection();
    // The notes' places in the text may have changed: the next caret move asks the host for them again.
    void ForgetNoteSpans();
    // True while RebuildNoteList runs.
    bool IsRebuilding() const { return mRebuildDepth > 0; }

private:
    // The list box and its controller; a missing one is a programming error reported with the caller's
    // lines.
    InterfacePtr<ISCListBoxController> QueryNotesList(SourceLine iNoListLine,
                                                      SourceLine iNoControllerLine) const;
    static InterfacePtr<IWorkspace> QueryWorkspace(SourceLine iNoWorkspaceLine);
    // Detaches from the bound document, empties the list box and lets the document go; with no document
    // bound, still takes the rows out of the list box first, so it never shows rows that are gone.
    void UnbindDocument();
    // The full rebind: detach from the bound document, then bind the front one (or none) and list it.
    void RebindFrontDocument(bool iFillUsers, bool iFillDates);
    // The rebuild's walk of the document's stories that the story filter lets through: attaches to each
    // and merges its notes into the rows.
    void WalkStories(bool& ioFillUsers, bool& ioFillDates);
    struct StoryNotes {
        UIDRef story;
        std::vector<InterfacePtr<INoteData>> notes;
    };
    // The walk's first half: the stories that the story filter lets through, each attached to, with its
    // notes.
    std::vector<StoryNotes> ListStoriesAndTheirNotes();
    // The rebuild's change of the rows: the walk, the rows it appended shown, the stale rows taken out.
    void MergeRows(ISCListBoxController* iControllerP, bool& ioFillUsers, bool& ioFillDates);
    // After the merge, whole or failed: the list box shows as many rows as the content has. A change of rows
    // that failed half-way (the content changed, the list box did not, because it reported a failure or
    // swallowed one with a bug alert) leaves the counts apart; the list box then gets the content anew.
    void ShowEveryRowOnce(ISCListBoxController* iControllerP);
    // After the walk of a rebuild: hands the rows it appended to the list box at once.
    void ShowRowsReadAtOnce(ISCListBoxController* iControllerP);
    // Takes the rows that the rebuild did not see again out of the content and the list box, last first.
    void RemoveStaleRows(ISCListBoxController* iControllerP);
    // The widget branch of Update: title buttons, then the panel's own widgets.
    void DispatchWidgetChange(ChangeID iChange, ISubject* iSubjectP);
    // The list selection changed: shows the note without following the caret it moves; a note that cannot
    // be shown is no failure.
    void ShowSelectedNote();
    // The story-filter check box changed: stores its state through the set-prefs command and rebuilds.
    void OnStoryFilterChanged();
    // Whether the text selection stands at a note, for the text changes that refresh only then.
    bool IsTextSelectionAtNote() const;

    uint32 mStoryFilter = 0;
    std::vector<PMString> mUserNames;
    WideString mUserFilter;
    InterfacePtr<IDocument> mDocument;
    std::vector<uint64> mDateEntries;
    std::unique_ptr<ListContent> mListContent;
    IDTime mFromDate;
    IDTime mToDate;
    bool mSyncSelection = true;
    // While a rebuild walks the notes, the rows it appends from this index on wait to be shown all at once;
    // -1 outside a walk, where a new row goes to the list box at once.
    int32 mFirstRowToShow = -1;

    // Navigation: the row lookup of caret moves, and the rebuild's depth.
    NoteSpanIndex IndexNoteSpans(const UIDRef& iStory, const ITextModel& iTextModel,
                                 const ITextSelectionUtils& iSelectionUtils) const;
    // Whether the list box's content row names a row of the panel's content.
    bool IsShownRow(const SCListBoxContentRow& iRow) const;
    bool ShowsNoteOf(int32 iRow, const UIDRef& iStory) const;
    // The host's preparation of its active context before the panel moves the text selection.
    void PrepareActiveContext() const;
    // The second halves of the fills: the drop-downs and their mirrors, from what the walk gathered.
    void PutUserNames(std::vector<PMString> iNames);
    void PutDateEntries(std::vector<uint64> iTimes, const IDTime& iToMinute);
    StoryNoteSpans mNoteSpans;
    int32 mRebuildDepth = 0;
};
