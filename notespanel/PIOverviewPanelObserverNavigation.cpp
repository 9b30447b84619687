// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/PIOverviewPanelObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/widgets/HostObjects.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxRedrawModes.h"
#include "notespanel/InstantiateObject.h"
#include "notespanel/ListContent.h"
#include "notespanel/PanelObserverTag.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IStoryList.h"
#include "sdk/notes/INoteOpenUtils.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/IActiveContextUtils.h"
#include "sdk/selection/ITextRangeSelection.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/RangeData.h"

#include <utility>
#include <vector>

// Mode 1 opens the note and stops there. Any other mode puts the caret just after the note's
// anchor, and it also opens the note when the open-when-shown setting is on. The method returns
// quietly as soon as any piece it needs is missing.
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
    // IsShownRow rejects a selected row that belongs to other content or lies outside the current
    // row count, so GetRow below only gets an index that is in range.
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
    // Mode 1 always asks to open the note. Any other mode follows GetOpenNoteWhenShown. Without
    // the open utils, no mode opens anything.
    const bool open = iMode == 1 || (openUtils && openUtils->GetOpenNoteWhenShown());
    if (open && openUtils) {
        openUtils->OpenNote(::GetUIDRef(mDocument.get()), story, note, OpenNoteFocus::kActivateNote,
                            OpenNoteSelection::kKeepCaret);
    }
    if (iMode == 1)
        return;

    const auto selectionUtils = UtilsBoss::Query<ITextSelectionUtils>();
    int32 position = 0;
    // The note's anchor index is turned into a text position, which both the target preparation
    // and the caret below use.
    if (!selectionUtils || !selectionUtils->FindNotePosition(story, anchorIndex, position))
        return;
    {
        // This target is released when the block ends. It is queried again after
        // PrepareTextTarget, so the selection comes from the target as it stands once prepared.
        const InterfacePtr<IPMUnknown> target(QueryDocumentSelectionTarget(mDocument.get()));
        if (!target)
            return;
        selectionUtils->PrepareTextTarget(target.get(), position, story);
    }
    const InterfacePtr<IPMUnknown> target(QueryDocumentSelectionTarget(mDocument.get()));
    if (!target)
        return;
    InterfacePtr<ITextRangeSelection> selection(target.get(), ITextSelectionSuite::kDefaultIID);
    // When the default suite gives no text range selection, the older suite's interface is tried.
    if (!selection)
        selection = InterfacePtr<ITextRangeSelection>(target.get(), ITextSelectionSuiteOld::kDefaultIID);
    if (!selection)
        return;
    // The caret is an empty range one past the anchor, clipped to the story. For example, position
    // 10 gives 11..11, and a position at the story's last index is held within TotalLength.
    const RangeData caret = RangeData(position + 1, position + 1, RangeData::Lean::kLeanForward)
                                .ClippedTo(textModel->TotalLength());
    selection->SelectTextRange(story, caret, SelectionScroll::kScrollIntoView, SelectionMerge::kReplace);
}

void PIOverviewPanelObserver::SyncListSelection() {
    // This runs only while syncing is on. It selects and scrolls to the list row of the note whose
    // indexed span holds the start of the current text selection.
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
    // FindRow gives -1 when no indexed span holds the start. A cached index that answers -1 is
    // kept and not rebuilt.
    int32 row = spans ? spans->FindRow(start) : -1;
    // An index kept from before names rows as they stood then: one that no longer holds is made anew.
    if (!spans || (row >= 0 && !ShowsNoteOf(row, story))) {
        // Keep stores the fresh index for this story, and the row is looked up again in it.
        row = mNoteSpans.Keep(story, IndexNoteSpans(story, *textModel, *selectionUtils)).FindRow(start);
    }
    if (row < 0)
        return;

    const InterfacePtr<ISCListBoxController> controller = QueryNotesList(1087, 1091);
    const SCListBoxContentRow contentRow{mListContent.get(), row};
    // iBroadcast is off, and SCThrowGlobalError after each call turns a global error left by that
    // call into a throw before the next step runs.
    controller->SelectContentRows({contentRow}, /*iNotifyContent=*/kTrue, kRedrawChangedAlso,
                                  /*iBroadcast=*/kFalse);
    SCThrowGlobalError();
    controller->ScrollContentRowIntoView(contentRow, -1, 0.0);
    SCThrowGlobalError();
}

// Dropping every cached index makes the next sync build each story's index anew from the list.
void PIOverviewPanelObserver::ForgetNoteSpans() {
    mNoteSpans.Forget();
}

NoteSpanIndex PIOverviewPanelObserver::IndexNoteSpans(const UIDRef& iStory, const ITextModel& iTextModel,
                                                      const ITextSelectionUtils& iSelectionUtils) const {
    const auto noteUtils = UtilsBoss::Query<INoteStoryUtils>();
    std::vector<NoteSpan> spans;
    if (!noteUtils)
        return NoteSpanIndex(std::move(spans));
    // Rows are walked from last to first. Rows of other stories and notes with no span in the text
    // model are skipped, and each span keeps its row number, anchor index, length and anchor
    // position. Without the note utils the index is empty.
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
    // The row must belong to the list's current content and lie within its row count.
    return iRow.contentP == mListContent.get() && iRow.row >= 0 && iRow.row < mListContent->CountRows();
}

bool PIOverviewPanelObserver::ShowsNoteOf(int32 iRow, const UIDRef& iStory) const {
    return IsShownRow({mListContent.get(), iRow}) && mListContent->GetRow(iRow).story == iStory;
}

void PIOverviewPanelObserver::PrepareActiveContext() const {
    const auto contextUtils = UtilsBoss::Query<IActiveContextUtils>();
    if (!contextUtils)
        return;
    // The active context object is asked for its state, and that same state is handed back to
    // RestoreActiveContext. When either the utils or the state is missing, nothing happens.
    const InterfacePtr<IActiveContextState> state(static_cast<IActiveContextState*>(
        contextUtils->QueryActiveContextObject(IActiveContextState::kDefaultIID)));
    if (state)
        contextUtils->RestoreActiveContext(state.get(), state->GetState());
}
