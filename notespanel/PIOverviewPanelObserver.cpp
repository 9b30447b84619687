// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/PIOverviewPanelObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/ObserverAttachment.h"
#include "framework/frame/PanelRefreshMessage.h"
#include "framework/frame/SessionPrefsMessages.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/model/ListBoxColumnID.h"
#include "notespanel/EditorialConfiguration.h"
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "notespanel/ListContent.h"
#include "notespanel/NoteListColumns.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PanelNotifications.h"
#include "notespanel/PanelObserverTag.h"
#include "notespanel/QuerySessionPrefs.h"
#include "notespanel/StoreSessionPrefs.h"
#include "notespanel/TessanVariant.h"
#include "sdk/command/ICommand.h"
#include "sdk/document/DocumentMessages.h"
#include "sdk/document/IStoryList.h"
#include "sdk/editorial/EditorialIDs.h"
#include "sdk/notes/NoteMessages.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/observer/ISubject.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/session/ISession.h"
#include "sdk/text/TextMessages.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/WidgetMessages.h"

namespace {

// The check-box state that ResetFilterWidgets gives the story filter: unticked.
constexpr uint32 kUnchecked = 0;
// The drop-down index that ResetFilterWidgets selects, so that no entry is chosen.
constexpr int32 kNoSelection = -1;

// One shared empty string, returned by reference, for clearing the note count.
const PMString& EmptyText() {
    static const PMString empty;
    return empty;
}

// Whether a notification came from a command that has finished. A null sender, a sender that is
// not a command, or a command in any other state answers false. Update hands the answer to
// ClassifyPanelNotification.
bool IsFinishedCommand(IPMUnknown* iChangedByP) {
    const InterfacePtr<ICommand> command(iChangedByP);
    return command && command->GetCommandState() == ICommand::kDone;
}

} // namespace

PIOverviewPanelObserver::PIOverviewPanelObserver(IPMUnknown* iBossP)
    : ActiveSelectionObserver(iBossP, IObserver::kDefaultIID) {
    GuardedEntry(kPanelObserverTag, 1756, [&] {
        // The content learns at construction whether an editorial variant is present; AutoAttach
        // sets its editorial column again after probing the configuration.
        mListContent = std::make_unique<ListContent>(AnyTessanVariant());
        SCThrowIfNil(mListContent.get());
    });
}

PIOverviewPanelObserver::~PIOverviewPanelObserver() = default;

InterfacePtr<ISCListBoxController>
PIOverviewPanelObserver::QueryNotesList(SourceLine iNoListLine, SourceLine iNoControllerLine) const {
    // Two report lines per caller let an alert tell a missing list box from one without a
    // controller.
    IControlView* listBox = FindPanelWidget(this, kNotesListWidgetID);
    if (!listBox)
        FailBug(kPanelObserverTag, iNoListLine);
    InterfacePtr<ISCListBoxController> controller(listBox);
    if (!controller)
        FailBug(kPanelObserverTag, iNoControllerLine);
    return controller;
}

InterfacePtr<IWorkspace> PIOverviewPanelObserver::QueryWorkspace(SourceLine iNoWorkspaceLine) {
    const ISession* session = GetExecutionContextSession();
    // No session means no workspace, and both end in the same bug alert.
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
    if (!workspace)
        FailBug(kPanelObserverTag, iNoWorkspaceLine);
    return workspace;
}

void PIOverviewPanelObserver::AutoAttach() {
    GuardedEntryShowingFailure(kPanelObserverTag, 1924, [&] {
        // A second attach without a detach first unbinds what the first one bound, so the list box never
        // shows rows that are gone and no attachment of the old binding is left behind.
        UnbindDocument();
        // The filter mirrors are cleared before the stored preferences refill them, so a read that
        // fails part-way leaves defaults rather than the previous binding's values.
        mUserNames.clear();
        mUserFilter = WideString();
        mDateEntries.clear();
        mFromDate = IDTime();
        mToDate = IDTime();

        // Until a document is bound, the filter widgets are blank and disabled;
        // ShowStoryFilterState enables the check box after a rebuild.
        ResetFilterWidgets();
        SetWidgetText(this, kNoteCountWidgetID, EmptyText());

        const InterfacePtr<IQLRYSessionPrefs> prefs(QuerySessionPrefs());
        if (!prefs)
            FailBug(kPanelObserverTag, 1794);
        mStoryFilter = prefs->GetStoryFilter();
        // Each getter is checked at once, so a failed read stops the attach before the next getter
        // runs.
        SCThrowGlobalError();
        mUserFilter = prefs->GetUserFilter();
        SCThrowGlobalError();
        mFromDate = prefs->GetFromDate();
        SCThrowGlobalError();
        mToDate = prefs->GetToDate();
        SCThrowGlobalError();

        // The configuration is probed before AnyTessanVariant is asked. Both the content's
        // editorial column here and the list box's article column below follow that call.
        ProbeEditorialConfiguration();
        mListContent->SetEditorialColumn(AnyTessanVariant());

        {
            const InterfacePtr<ISCListBoxController> controller = QueryNotesList(1854, 1858);
            PMString title;
            title.SetKey("0x81C20diColumnTitle_TessanArticle", PMString::kTranslateDuringCall);
            // An article column that exists already, or one that is missing, answers false without an
            // error; an error the list box does leave is a real failure and is not hidden.
            if (AnyTessanVariant())
                controller->AddColumn(kArticleColumnID, title, kTrue, 150.0, 15.0, kAlignLeft);
            else
                controller->RemoveColumn(kArticleColumnID);
            SCThrowGlobalError();
        }

        ActiveSelectionObserver::AutoAttach();

        const InterfacePtr<IWorkspace> workspace = QueryWorkspace(1885);
        // Session preference changes reach Update through the workspace. The story filter check
        // box and the three drop-downs reach it through their control protocols and are sorted out
        // by DispatchWidgetChange.
        AttachObserverTo(this, workspace.get(), kSessionPrefsProtocol);
        AttachToWidget(this, kStoryFilterWidgetID, kTriStateControlProtocol);
        for (WidgetID dropDown : {kUserFilterWidgetID, kFromDateWidgetID, kToDateWidgetID})
            AttachToWidget(this, dropDown, kStringListControlProtocol);

        // UnbindDocument has let the old document go, so this binds and lists the front document.
        // With none in front it returns at once, and the widgets stay as reset above.
        BindFrontDocument();

        QueryNotesList(1916, 1920)->AttachTitleButtonObserver(this);
    });
}

void PIOverviewPanelObserver::AutoDetach() {
    GuardedEntryShowingFailure(kPanelObserverTag, 1979, [&] {
        // The base detach and the widget detaches use the same protocols that AutoAttach attached
        // with.
        ActiveSelectionObserver::AutoDetach();
        DetachFromWidget(this, kStoryFilterWidgetID, kTriStateControlProtocol);
        for (WidgetID dropDown : {kUserFilterWidgetID, kFromDateWidgetID, kToDateWidgetID})
            DetachFromWidget(this, dropDown, kStringListControlProtocol);

        const InterfacePtr<IWorkspace> workspace = QueryWorkspace(1959);
        DetachObserverFrom(this, workspace.get(), kSessionPrefsProtocol);

        // The document is let go as well: a hidden panel keeps no closed document alive, and the next
        // attach binds the front document anew in any case.
        UnbindDocument();
        // The filter values themselves are kept; the next AutoAttach reads them from the session
        // preferences again.
        mUserNames.clear();
        mDateEntries.clear();

        QueryNotesList(1971, 1975)->DetachTitleButtonObserver(this);
    });
}

void PIOverviewPanelObserver::UnbindDocument() {
    // Detaching a bound document also empties the list box. Without a bound document, the list box
    // is emptied only while it still shows this panel's content; a list box showing another
    // content is left alone.
    if (mDocument)
        DetachFromDocument();
    else if (IControlView* listBox = FindPanelWidget(this, kNotesListWidgetID)) {
        const InterfacePtr<ISCListBoxController> controller(listBox);
        if (controller && controller->GetContent() == mListContent.get()) {
            controller->SetContent(nullptr, 0);
            SCThrowGlobalError();
        }
    }
    // The rows go only after the list box has let go of them, and the document reference is
    // dropped last.
    mListContent->ClearRows();
    mDocument.reset();
}

// Empties the count and the list box and takes off every attachment a rebuild makes. It does not
// drop mDocument; its callers do that. With no document bound, only the list box and workspace
// attachments are taken off.
void PIOverviewPanelObserver::DetachFromDocument() {
    SetWidgetText(this, kNoteCountWidgetID, EmptyText());

    {
        const InterfacePtr<ISCListBoxController> controller = QueryNotesList(1459, 1463);
        DetachObserverFrom(kRegularAttachment, this, controller.get(), kListBoxProtocol);
        controller->SetContent(nullptr, 0);
        SCThrowGlobalError();
    }

    if (mDocument) {
        if (const InterfacePtr<IStoryList> stories(mDocument.get()); stories) {
            // Counts down from the last story; a story count of 0 runs no pass.
            for (int32 i = stories->GetStoryCount(); i-- > 0;) {
                const UIDRef story = stories->GetNthStoryRef(i);
                if (!story.IsValid())
                    FailBug(kPanelObserverTag, 1480);
                DetachObserverFrom(kRegularAttachment, this, story, kNotesProtocol);
                DetachObserverFrom(kRegularAttachment, this, story, kTextProtocol);
            }
        }
        // The attachment kinds match AttachAfterRebuild's: the panel refresh is the only lazy one.
        for (ProtocolID protocol : {kStoryListProtocol, kNotesProtocol, kDocumentUsersProtocol})
            DetachObserverFrom(kRegularAttachment, this, mDocument.get(), protocol);
        DetachObserverFrom(kLazyAttachment, this, mDocument.get(), kPanelRefreshProtocol);
        DetachObserverFrom(kRegularAttachment, this, mDocument.get(), kDocumentContentProtocol);
        // Detached whatever the configuration says now: it may have changed since the attach.
        DetachObserverFrom(kRegularAttachment, this, mDocument.get(), kEditorialProtocol);
    }

    // The user colours are attached on the workspace at each rebuild, but they are detached
    // together with the document binding.
    const InterfacePtr<IWorkspace> workspace = QueryWorkspace(1517);
    DetachObserverFrom(kRegularAttachment, this, workspace.get(), kUserColorsProtocol);

    mListContent->ClearRows();
}

// A front document that is already bound, compared by identity, costs nothing, so a selection
// change inside one document does not rebuild. With none bound and none in front, nothing happens
// either.
void PIOverviewPanelObserver::BindFrontDocument() {
    if (GetFrontDocument() == mDocument.get())
        return;
    RebindFrontDocument(/*iFillUsers=*/true, /*iFillDates=*/true);
}

void PIOverviewPanelObserver::RebindFrontDocument(bool iFillUsers, bool iFillDates) {
    DetachFromDocument();
    // mDocument is reset before the rebuild, so KeepFrontDocumentBound takes the front document as
    // new instead of calling back here.
    mDocument.reset();
    RebuildNoteList(iFillUsers, iFillDates);
    // When the rebuild binds nothing (no front document, or a plug-in state that stops rebuilds),
    // the filter lists are refilled and the widgets reset here, because no rebuild showed them.
    if (!mDocument) {
        FillUserFilterList();
        FillDateFilterLists();
        ResetFilterWidgets();
    }
}

// Resets without notification, so the reset does not come back through Update and reach the filter
// handlers.
void PIOverviewPanelObserver::ResetFilterWidgets() {
    SetWidgetChecked(this, kStoryFilterWidgetID, kUnchecked, /*iNotify=*/false);
    EnableWidget(this, kStoryFilterWidgetID, false);
    for (WidgetID dropDown : {kUserFilterWidgetID, kFromDateWidgetID, kToDateWidgetID}) {
        SetWidgetDropDownSelection(this, dropDown, kNoSelection, /*iNotify=*/false);
        EnableWidget(this, dropDown, false);
    }
}

// The front document may have changed with the selection, so it is bound first. The list selection
// then follows the caret in whatever document is bound.
void PIOverviewPanelObserver::SelectionChanged() {
    GuardedEntryShowingFailure(kPanelObserverTag, 2224, [&] {
        BindFrontDocument();
        SyncListSelection();
    });
}

// The rebuild does not run inside the notification. A panel-refresh broadcast on the bound
// document reaches LazyUpdate through the lazy attachment that AttachAfterRebuild makes. Without a
// bound document there is nothing to refresh, and only a debug warning is given.
void PIOverviewPanelObserver::RequestLazyRefresh() {
    if (!mDocument) {
        DebugWarning(kPanelObserverTag, 1679);
        return;
    }
    const InterfacePtr<ISubject> subject(mDocument.get());
    if (subject)
        BroadcastPanelRefresh(subject.get());
}

// Only the panel's own refresh protocol rebuilds, with both filter lists refilled. The base class
// gets the notification outside the guarded entry, so it sees it even when the rebuild failed.
void PIOverviewPanelObserver::LazyUpdate(ISubject* iSubjectP, ProtocolID iProtocol,
                                         const LazyNotificationData* iDataP) {
    GuardedEntry(kPanelObserverTag, 2004, [&] {
        if (iProtocol == kPanelRefreshProtocol)
            RebuildNoteList(/*iFillUsers=*/true, /*iFillDates=*/true);
    });
    ActiveSelectionObserver::LazyUpdate(iSubjectP, iProtocol, iDataP);
}

void PIOverviewPanelObserver::Update(ChangeID iChange, ISubject* iSubjectP, ProtocolID iProtocol,
                                     IPMUnknown* iChangedByP) {
    GuardedEntryShowingFailure(kPanelObserverTag, 2204, [&] {
        // Any text or notes change, whatever its classification, makes the cached note places out
        // of date for the next caret lookup.
        if (iProtocol == kTextProtocol || iProtocol == kNotesProtocol)
            ForgetNoteSpans();
        const auto finished =
            IsFinishedCommand(iChangedByP) ? SentByFinishedCommand::kYes : SentByFinishedCommand::kNo;
        // Editorial changes count only while a variant is present, matching the editorial
        // attachment that AttachAfterRebuild makes only then.
        const auto editorial = AnyTessanVariant() ? EditorialChanges::kHeard : EditorialChanges::kIgnored;
        switch (ClassifyPanelNotification(iProtocol, iChange, finished, editorial)) {
        case PanelNotificationAction::kNothing:
            break;
        case PanelNotificationAction::kRefresh:
            RequestLazyRefresh();
            break;
        case PanelNotificationAction::kRefreshWhenSelectionAtNote:
            // The selection is asked only while a document is bound, and the refresh is requested
            // only when the caret stands at a note.
            if (mDocument && IsTextSelectionAtNote())
                RequestLazyRefresh();
            break;
        case PanelNotificationAction::kWidgetChange:
            DispatchWidgetChange(iChange, iSubjectP);
            break;
        }
    });
    // As in LazyUpdate, the base class sees every notification outside the guard.
    ActiveSelectionObserver::Update(iChange, iSubjectP, iProtocol, iChangedByP);
}

// The found position itself is not used, only whether the host found a note at the selection
// start. Missing utilities or no text selection answer false.
bool PIOverviewPanelObserver::IsTextSelectionAtNote() const {
    const InterfacePtr<ITextSelectionUtils> selection = UtilsBoss::Query<ITextSelectionUtils>();
    if (!selection)
        return false;
    UIDRef story;
    int32 start = 0;
    selection->GetCurrentTextSelection(story, start);
    if (!story.IsValid())
        return false;
    int32 position = 0;
    return selection->FindNotePosition(story, start, position) != kFalse;
}

void PIOverviewPanelObserver::DispatchWidgetChange(ChangeID iChange, ISubject* iSubjectP) {
    const InterfacePtr<IControlView> view(iSubjectP);
    if (!view)
        return;
    // A title-button message that the controller takes is finished there; the panel's own widgets
    // are checked only for anything else.
    if (QueryNotesList(2147, 2151)->HandleTitleButtonMessage(iChange, view.get()))
        return;
    const WidgetID widget = view->GetWidgetID();
    if (widget == kUserFilterWidgetID) {
        OnUserFilterChanged();
    } else if (widget == kFromDateWidgetID) {
        OnFromDateChanged();
    } else if (widget == kToDateWidgetID) {
        OnToDateChanged();
    } else if (widget == kNotesListWidgetID && iChange == kListBoxSelectionChangedMessage) {
        ShowSelectedNote();
    } else if (widget == kNotesListWidgetID && iChange == kListBoxDoubleClickMessage) {
        GoToNote(1);
    } else if (widget == kStoryFilterWidgetID) {
        OnStoryFilterChanged();
    }
}

void PIOverviewPanelObserver::ShowSelectedNote() {
    // The caret that GoToNote moves must not move the list selection back; a note that cannot be shown is
    // no failure worth an alert.
    mSyncSelection = false;
    // The flag is restored on both paths, so a failed jump never leaves the list box deaf to later
    // caret moves.
    try {
        GoToNote(0);
    } catch (...) {
        mSyncSelection = true;
        return;
    }
    mSyncSelection = true;
}

void PIOverviewPanelObserver::OnStoryFilterChanged() {
    // The check box's selected state is stored as 1, its cleared state as 0.
    const uint32 storyFilter = IsWidgetSelected(this, kStoryFilterWidgetID) ? 1 : 0;
    StoreSessionPrefs(kPanelObserverTag, 733, 733,
                      [&](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetStoryFilter(storyFilter); });
    // Only a stored setting is the panel's: a command that failed leaves member, session and list as they
    // were.
    mStoryFilter = storyFilter;
    // The rebuild starts with neither filter list to refill, since only the set of walked stories
    // changed. A row whose author or modified time differs still asks for a refill through the
    // merge.
    RebuildNoteList(/*iFillUsers=*/false, /*iFillDates=*/false);
}
