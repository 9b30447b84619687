#pragma once

#include "notespanel/NoteRow.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/UIDList.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ActiveSelectionObserver.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

#include <memory>
#include <vector>

class INoteData;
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
    void AddStoryNotesToList(const UIDRef& iStory, bool& ioFillUsers, bool& ioFillDates);
    void CollectStoryNotes(const UIDRef& iStory, UIDList& ioNotes);
    void CollectTableNotes(const UIDRef& iTable, UIDList& ioNotes);
    void CollectCellNotes(ITableCellText* iCellTextP, const UIDRef& iTable, int32 iThreadIndex,
                          UIDList& ioNotes);
    void FillNoteRow(const UIDRef& iStory, INoteData* iNoteDataP, NoteRow* oRowData);
    void AddOrUpdateNoteRow(const NoteRow& iRow, bool& ioFillUsers, bool& ioFillDates);

    // Filter drop-downs, navigation and selection following.
    void FillUserFilterList();
    void FillDateFilterLists();
    void OnUserFilterChanged();
    void OnFromDateChanged();
    void OnToDateChanged();
    // Mode 0 shows the selected row's note in the document, mode 1 opens it.
    void GoToNote(uint8 iMode);
    void SyncListSelection();

private:
    // The story-filter check box changed: stores its state through the set-prefs command and rebuilds.
    void OnStoryFilterChanged();
    // The widget branch of Update: title buttons, then the panel's own widgets.
    void DispatchWidgetChange(ChangeID iChange, ISubject* iSubjectP);
    // Whether the text selection stands at a note, for the text changes that refresh only then.
    bool IsTextSelectionAtNote() const;
    // The document's selection-change binding: the full rebind when the front document is another.
    void RebindWhenFrontDocumentChanged();
    void ReleaseDocument();

    uint32 mStoryFilter = 0;
    std::vector<PMString> mUserNames;
    WideString mUserFilter;
    InterfacePtr<IDocument> mDocument;
    std::vector<uint64> mDateEntries;
    std::unique_ptr<ListContent> mListContent;
    IDTime mFromDate;
    IDTime mToDate;
    bool mSyncSelection = true;
};
