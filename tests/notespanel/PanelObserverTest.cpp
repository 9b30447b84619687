/*
 * Runs the notes panel's observer against a fixture host. Documents are opened from descriptions,
 * the panel is shown and hidden, and edits made through host::DocumentEdits arrive as
 * notifications. The tests check the listed rows, the attachments to document and story subjects,
 * the bound document, and when rebuilds happen. Notifications during one idle step are gathered
 * into a single lazily delivered refresh at the next step, and RefreshWatch counts those
 * deliveries by attaching its own lazy recorder beside the panel's. RefreshWatch, like any
 * recording observer, writes to the static RecordingObserver::sLog.
 */
#include "framework/frame/PanelRefreshMessage.h"
#include "framework/frame/PlugInState.h"
#include "listbox/ISCListBoxAttributes.h"
#include "notespanel/NoteListColumns.h"
#include "notespanel/TessanVariant.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/document/DocumentTimes.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/selection/ActiveSelection.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/notespanel/NotesPanelFixture.h"
#include "tests/support/RefuseCommandPreDirty.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PanelObserverTest : public NotesPanelFixture {
protected:
    // A story with two notes in its text and a table of two cells: the first holds a note, the second a
    // nested table whose note the panel does not list. A second story the story filter leaves out holds one.
    static host::DocumentDescription Newsroom() {
        // The lead story's table is two cells wide. Its first cell holds a note, and its second
        // holds a one-cell table with a note the panel must not list. The expected listing is
        // therefore two text notes, the cell note and the hidden story's note, four rows in all.
        host::DocumentDescription document;
        // Only two users are registered. The expected rows show that notes by other authors are
        // still listed under their author names.
        document.users = {{U"Anna", 1}, {U"Bruno", 2}};
        host::StoryDescription lead{"Lead", false, "", {}};
        lead.flow = {U"The council met.", Note(U"Anna", "2026-12-01T10:15:00Z", U"Check it."),
                     U" Three voted against.", Note(U"Bruno", "2026-12-01T10:16:30Z", U"Which three?"),
                     Table(2, {{Note(U"Chen", "2026-12-01T11:00:00Z", U"Cell note")},
                               {Table(1, {{Note(U"Dora", "2026-12-01T12:00:00Z", U"Nested note")}})}})};
        // The true flag on this story is what the story filter test relies on to leave it out.
        host::StoryDescription hidden{"Hidden", true, "", {}};
        hidden.flow = {U"Aside.", Note(U"Anna", "2026-12-01T09:00:00Z", U"Hidden story note")};
        document.stories = {lead, hidden};
        return document;
    }

    // The same layout with other people: a document that is told apart from Newsroom by its rows.
    static host::DocumentDescription Letters() {
        host::DocumentDescription document;
        host::StoryDescription letters{"Letters", false, "", {}};
        letters.flow = {U"Dear editor,", Note(U"Eve", "2026-12-02T08:00:00Z", U"Shorten it.")};
        document.stories = {letters};
        return document;
    }

    // Scans the rows in order and returns the first row whose excerpt matches. A missing excerpt
    // is a non-fatal failure that returns kInvalidUID, so the test goes on and fails at its later
    // lookups instead of stopping here.
    UID NoteUID(const char* iExcerpt) {
        for (int32 row = 0; row < Content().CountRows(); ++row)
            if (Content().GetRow(row).excerpt.GetUTF8String() == iExcerpt)
                return Content().GetRow(row).noteUID;
        ADD_FAILURE() << "no row of " << iExcerpt;
        return kInvalidUID;
    }
    // Tests call this wherever queued lazy notifications must reach the panel before they check
    // its rows.
    void RunIdleStep() { TheHost().RunIdle(0); }

    // The panel's attachments to subjects of a boss class: 0x180 documents, 0x190 stories.
    std::size_t AttachmentsTo(const char* iClass) {
        // The trailing space in the prefix stops a class such as 0x180 from matching a longer
        // class that begins with the same digits. rfind starting at position 0 acts as a
        // starts-with test.
        const std::string prefix = std::string("a subject of class ") + iClass + " ";
        const std::vector<std::string> all = Attachments();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    // A lazy observer of the document's refresh requests, beside the panel's own: the host's queue
    // delivers it exactly when it delivers the panel's.
    class RefreshWatch {
    public:
        // The attachment is lazy and uses kPanelRefreshProtocol, the same as the panel's own
        // refresh observer. The log is cleared afterwards, so only deliveries made while the watch
        // exists are counted.
        explicit RefreshWatch(IDocument* iDocumentP)
            : mSubject(iDocumentP), mWatcher(NewRecordingObserver("refresh")) {
            mSubject->AttachObserver(mWatcher.get(), kPanelRefreshProtocol, IObserver::kDefaultIID,
                                     AttachmentKind::kLazy);
            RecordingObserver::sLog.clear();
        }
        // Detaches with exactly the protocol, interface and kind used when attaching. A mismatch
        // would leave the recorder attached to a document the test later closes.
        ~RefreshWatch() {
            mSubject->DetachObserver(mWatcher.get(), kPanelRefreshProtocol, IObserver::kDefaultIID,
                                     AttachmentKind::kLazy);
        }
        // A copy would run the destructor twice and detach the same recorder twice.
        RefreshWatch(const RefreshWatch&) = delete;
        RefreshWatch& operator=(const RefreshWatch&) = delete;
        // One line per delivery, each change as "0x81C50".
        const std::vector<std::string>& Deliveries() const { return RecordingObserver::sLog; }
        // The method is const because it only touches the static log. This lets a test clear the
        // log between cases on a const watch.
        void Clear() const { RecordingObserver::sLog.clear(); }

    private:
        InterfacePtr<ISubject> mSubject;
        InterfacePtr<RecordingObserver> mWatcher;
    };

    // The recording observer's boss must be defined in the host's object model before a
    // RefreshWatch or any other recorder creates one. The fixture's own setup runs first so that
    // the host exists.
    void SetUp() override {
        NotesPanelFixture::SetUp();
        DefineObserverBoss(TheHost().Objects());
    }
};

// The hidden story's note is listed because the story filter has not been changed in this test.
TEST_F(PanelObserverTest, ListsTheNotesOfTheTextAndOfTableCellsButNotOfNestedTables) {
    Open(Newsroom());
    ShowPanel();
    EXPECT_THAT(ShownRows(), UnorderedElementsAre("Anna: Check it.", "Bruno: Which three?", "Chen: Cell note",
                                                  "Anna: Hidden story note"));
    EXPECT_EQ(CountText(), "4");
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(PanelObserverTest, HidingThePanelDetachesEverythingShowingItAttachesItOnce) {
    Open(Newsroom());
    ShowPanel();
    const std::vector<std::string> shown = Attachments();
    // The document for five protocols (one of them lazily), each of its two stories for notes and text.
    EXPECT_EQ(AttachmentsTo("0x180"), 5u);
    EXPECT_EQ(AttachmentsTo("0x190"), 4u);
    HidePanel();
    EXPECT_THAT(Attachments(), IsEmpty());
    ShowPanel();
    // Comparing the two vectors also compares order, so showing the panel again must reproduce the
    // same attachments in the same sequence.
    EXPECT_EQ(Attachments(), shown);
    // Calling AutoAttach directly, without an AutoDetach first, must not add duplicate
    // attachments.
    Observer().AutoAttach();
    EXPECT_EQ(Attachments(), shown) << "a second attach without a detach attaches nothing twice";
    EXPECT_EQ(ListBox()->CountRows(), Content().CountRows());
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// The document the panel was bound to is closed, and a fresh copy is opened before AutoAttach runs
// again. The row counts of the list box and the content must agree afterwards.
TEST_F(PanelObserverTest, ASecondAttachTakesTheRowsOutOfTheListBoxBeforeItClearsThem) {
    IDocument* document = Open(Newsroom());
    ShowPanel();
    // The list box must not be left reading rows that the content no longer has, even with no document.
    TheHost().OpenDocuments().Close(document);
    Open(Newsroom());
    Observer().AutoAttach();
    EXPECT_EQ(ListBox()->CountRows(), Content().CountRows());
    EXPECT_EQ(ShownRows().size(), 4u);
}

// Each pass opens its own document and closes it at the end, so the two passes share no
// attachments or queued notifications.
TEST_F(PanelObserverTest, OneEditOrTenInOneIdleStepLeadToOneRebuildAtTheNextStep) {
    for (int edits : {1, 10}) {
        SCOPED_TRACE(edits);
        IDocument* document = Open(Newsroom());
        ShowPanel();
        const UID note = NoteUID("Check it.");
        const RefreshWatch watch(document);

        // Edit i writes "Edit " followed by i % 10. After ten edits the last text is "Edit 0",
        // which is what the check after the idle step expects.
        for (int i = 1; i <= edits; ++i)
            ASSERT_EQ(host::DocumentEdits::EditNoteText(document, note,
                                                        U"Edit " + std::u32string(1, U'0' + i % 10)),
                      kSuccess);
        EXPECT_EQ(Content().GetRow(Content().FindRowByNoteUID(note)).excerpt.GetUTF8String(), "Check it.")
            << "nothing is rebuilt before the idle step";
        RunIdleStep();
        // Each edit told the panel twice (story and document); every request waited for the one delivery.
        ASSERT_EQ(watch.Deliveries().size(), 1u);
        // Each change in the delivery is written as "0x…", so counting 'x' counts the changes. One
        // edit gives 2 and ten edits give 20, because each edit notifies twice.
        EXPECT_EQ(std::count(watch.Deliveries()[0].begin(), watch.Deliveries()[0].end(), 'x'), 2 * edits);
        EXPECT_EQ(Content().GetRow(Content().FindRowByNoteUID(note)).excerpt.GetUTF8String(),
                  "Edit " + std::to_string(edits % 10));
        // The rebuild in the previous step must not queue another refresh request, or the watch
        // would see a second delivery here.
        RunIdleStep();
        EXPECT_EQ(watch.Deliveries().size(), 1u) << "a rebuild asks for no further rebuild";
        HidePanel();
        TheHost().OpenDocuments().Close(document);
    }
}

TEST_F(PanelObserverTest, ANoteAddedChangedAndDeletedBetweenTwoRebuilds) {
    IDocument* document = Open(Newsroom());
    ShowPanel();
    const UID changed = NoteUID("Which three?");
    const UID deleted = NoteUID("Check it.");
    const int32 changedRow = Content().FindRowByNoteUID(changed);
    UID added = kInvalidUID;
    // The new note goes into the first story at text position 3. Its UID comes back through the
    // out parameter so its row can be found later.
    ASSERT_EQ(host::DocumentEdits::AddNote(document, StoryRef(document, 0).GetUID(), 3,
                                           Note(U"Zoe", "2026-12-03T09:00:00Z", U"New one"), &added),
              kSuccess);
    ASSERT_EQ(host::DocumentEdits::SetNoteAuthor(document, changed, U"Chen"), kSuccess);
    ASSERT_EQ(host::DocumentEdits::DeleteNote(document, deleted), kSuccess);
    // The add, the change and the delete all land in one idle step. The single rebuild must
    // reflect all three at once.
    RunIdleStep();
    EXPECT_THAT(ShownRows(), UnorderedElementsAre("Chen: Which three?", "Chen: Cell note",
                                                  "Anna: Hidden story note", "Zoe: New one"));
    EXPECT_EQ(Content().FindRowByNoteUID(deleted), -1);
    EXPECT_EQ(Content().FindRowByNoteUID(changed), changedRow - 1) << "the changed note keeps its row";
    EXPECT_GE(Content().FindRowByNoteUID(added), 0);
    // The count stays at four because one note was added and one deleted.
    EXPECT_EQ(CountText(), "4");
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(PanelObserverTest, ChangesOutsideAFinishedCommandRefreshOnlyWhereTheTableSaysSo) {
    struct Case {
        host::EditNotification notification;
        bool deleteNote;
        bool refreshed;
    };
    const std::vector<Case> cases = {
        {host::EditNotification::kWhileCommandRuns, false, false},
        {host::EditNotification::kWithoutSender, false, false},
        {host::EditNotification::kWhileCommandRuns, true, true},
        {host::EditNotification::kAsFinishedCommand, false, true},
    };
    for (const Case& test : cases) {
        // Multiplying the notification value by ten and adding the delete flag gives each case its
        // own trace number. For example, a delete has a trace ending in 1.
        SCOPED_TRACE(static_cast<int>(test.notification) * 10 + test.deleteNote);
        IDocument* document = Open(Newsroom());
        ShowPanel();
        const UID note = NoteUID("Check it.");
        // This decides how the next edit is announced. It is reset to kAsFinishedCommand right
        // after the edit, so later edits and cases are announced as finished commands again.
        host::DocumentEdits::SetNotification(test.notification);
        if (test.deleteNote)
            ASSERT_EQ(host::DocumentEdits::DeleteNote(document, note), kSuccess);
        else
            ASSERT_EQ(host::DocumentEdits::EditNoteText(document, note, U"Changed"), kSuccess);
        host::DocumentEdits::SetNotification(host::EditNotification::kAsFinishedCommand);
        RunIdleStep();
        // The value is true only if the note's row still exists with its old excerpt. A refresh
        // after a delete or an applied edit makes it false.
        const bool listedAsBefore =
            Content().FindRowByNoteUID(note) >= 0 &&
            Content().GetRow(Content().FindRowByNoteUID(note)).excerpt.GetUTF8String() == "Check it.";
        // According to the cases, a delete refreshes even while a command runs, but a text edit
        // needs a finished command.
        EXPECT_EQ(listedAsBefore, !test.refreshed);
        HidePanel();
        TheHost().OpenDocuments().Close(document);
    }
}

TEST_F(PanelObserverTest, TypingRefreshesOnlyWhileTheTextSelectionIsAtANote) {
    IDocument* document = Open(Newsroom());
    ShowPanel();
    const UID story = StoryRef(document, 0).GetUID();
    const RefreshWatch watch(document);

    // "The council met." is followed by the note's anchor at 16 and its text from 17.
    struct Case {
        const char* what;
        int32 at;
        std::size_t refreshes;
    };
    // Position 2 falls inside the opening sentence, away from any note. Position 21 falls inside
    // the first note's text, which starts at 17.
    const std::vector<Case> cases = {{"away from every note", 2, 0}, {"in a note's text", 21, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Clearing per case means each case counts only the deliveries caused by its own typing.
        watch.Clear();
        // The selection is collapsed at the typing position, so the panel's check of whether the
        // selection is at a note sees where the characters go.
        ASSERT_TRUE(TheHost().OpenDocuments().SelectText(document, story, test.at, test.at));
        ASSERT_EQ(host::DocumentEdits::TypeText(document, story, test.at, U"zz"), kSuccess);
        RunIdleStep();
        EXPECT_EQ(watch.Deliveries().size(), test.refreshes);
    }
}

// The test closes the front document while another document is open, then closes the last one.
TEST_F(PanelObserverTest, ClosingTheFrontDocumentUnbindsItBeforeItGoes) {
    IDocument* letters = Open(Letters());
    IDocument* newsroom = Open(Newsroom());
    ShowPanel();
    ASSERT_EQ(Observer().GetBoundDocument(), newsroom);
    // The panel moves to the remaining document before the closed one goes, so its rows are
    // rebuilt from the remaining document.
    TheHost().OpenDocuments().Close(newsroom);
    EXPECT_EQ(Observer().GetBoundDocument(), letters);
    EXPECT_THAT(ShownRows(), ElementsAre("Eve: Shorten it."));
    TheHost().OpenDocuments().Close(letters);
    EXPECT_EQ(Observer().GetBoundDocument(), nullptr);
    EXPECT_EQ(ListBox()->CountRows(), 0);
    EXPECT_EQ(CountText(), "");
    // With no document bound, no document or story attachments may remain.
    EXPECT_EQ(AttachmentsTo("0x180") + AttachmentsTo("0x190"), 0u);
    // A new document, perhaps where a closed one stood, is bound anew.
    Open(Letters());
    EXPECT_THAT(ShownRows(), ElementsAre("Eve: Shorten it."));
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(PanelObserverTest, SwitchingDocumentsDetachesFromTheOldOne) {
    IDocument* letters = Open(Letters());
    Open(Newsroom());
    ShowPanel();
    const std::size_t withNewsroom = Attachments().size();
    // Bringing the other document forward reaches the panel through the active selection, which
    // rebinds it and replaces its attachments.
    TheHost().OpenDocuments().BringToFront(letters);
    EXPECT_EQ(Observer().GetBoundDocument(), letters);
    EXPECT_THAT(ShownRows(), ElementsAre("Eve: Shorten it."));
    EXPECT_EQ(Attachments().size(), withNewsroom - 2u) << "one story (two protocols) fewer";
}

// The panel is cut off from the active selection, so it does not hear of the front document
// changing.
TEST_F(PanelObserverTest, ARebuildThatFindsAnotherFrontDocumentRebindsFully) {
    IDocument* letters = Open(Letters());
    Open(Newsroom());
    ShowPanel();
    const std::size_t withNewsroom = Attachments().size();
    // The panel misses the change of the front document: only its next rebuild sees it.
    host::ActiveSelection::Detach(&Observer());
    TheHost().OpenDocuments().BringToFront(letters);
    // Both filter lists are filled in this rebuild. Only here does the observer find the new front
    // document, and it must rebind fully, including detaching from the old document's stories.
    Observer().RebuildNoteList(/*fillUsers=*/true, /*fillDates=*/true);
    EXPECT_EQ(Observer().GetBoundDocument(), letters);
    EXPECT_THAT(ShownRows(), ElementsAre("Eve: Shorten it."));
    EXPECT_EQ(Attachments().size(), withNewsroom - 2u);
    // Every row must come from the new document's database, so no row is kept from the document
    // the panel was bound to before.
    for (int32 row = 0; row < Content().CountRows(); ++row)
        EXPECT_EQ(Content().GetRow(row).story.GetDataBase(), letters->GetDocDataBase());
}

TEST_F(PanelObserverTest, TheStoryFilterLeavesOutTheStoriesTheHostMarks) {
    Open(Newsroom());
    ShowPanel();
    // The test sets the control's state to 2. The expected rows show this leaves out the story the
    // host marked.
    InterfacePtr<ITriStateControlData>(Widget(kStoryFilterWidgetID))->SetState(2);
    EXPECT_THAT(ShownRows(),
                UnorderedElementsAre("Anna: Check it.", "Bruno: Which three?", "Chen: Cell note"));
    EXPECT_EQ(CountText(), "3");
    // The left-out story gets no attachments, so only the shown story's two remain.
    EXPECT_EQ(AttachmentsTo("0x190"), 2u) << "the left-out story is not attached";
}

TEST_F(PanelObserverTest, AStoryFilterThatCannotBeStoredChangesNothing) {
    Open(Newsroom());
    ShowPanel();
    // The next command fails with error 5, so storing the new filter state fails, and the failure
    // must show up as exactly one alert.
    RefuseCommandPreDirty(5);
    InterfacePtr<ITriStateControlData>(Widget(kStoryFilterWidgetID))->SetState(2);
    EXPECT_EQ(AlertTexts().size(), 1u) << "the failure is shown";
    // A rebuild after the failure still uses the stored, unchanged filter.
    Observer().RebuildNoteList(false, false);
    EXPECT_EQ(ShownRows().size(), 4u) << "the panel still lists every story";
}

// For each configuration, the test checks the variant flags the panel sets, whether the article
// column is present, and whether the rows carry article data. Every case must finish with no
// global error and no alert.
TEST_F(PanelObserverTest, TheArticleColumnAndArticlesFollowTheEditorialConfigurationWithoutAFailure) {
    struct Case {
        const char* what;
        std::map<int32, int32> configuration;
        bool variantA;
        bool variantB;
    };
    const std::vector<Case> cases = {
        {"the newer configuration", {{10, 0}}, false, true},
        {"the older configuration", {{10, 1}, {6, 0}}, true, false},
        {"neither", {{10, 1}, {6, 1}}, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        host::DocumentDescription description = Newsroom();
        // The editorial description is optional and left empty by Newsroom(). It is filled in here
        // so that only this test's documents have an editorial configuration and an article.
        description.editorial = host::EditorialDescription{};
        description.editorial->configuration = test.configuration;
        description.editorial->articles = {{"front", U"Front page", {0.8, 0.2, 0.1}}};
        // Only the lead story is tied to the article, so the hidden story's rows must carry no
        // article UID.
        description.stories[0].article = "front";
        IDocument* document = Open(description);
        // Shown twice: the second attach adds a column that exists, or removes one that is missing.
        for (int attach = 0; attach < 2; ++attach) {
            ShowPanel();
            EXPECT_EQ(TessanVariantA, test.variantA);
            EXPECT_EQ(TessanVariantB, test.variantB);
            const InterfacePtr<ISCListBoxAttributes> attributes(Widget(kNotesListWidgetID));
            std::vector<uint64> columns;
            attributes->GetVisibleColumnIDs(&columns);
            EXPECT_EQ(std::count(columns.begin(), columns.end(), kArticleColumnID),
                      test.variantA || test.variantB ? 1 : 0);
            if (test.variantA || test.variantB) {
                // All five columns in view: together as wide as the list box's rows, nothing to scroll.
                PMReal total = 0.0;
                EXPECT_EQ(attributes->GetTotalWidth(total), Widget(kNotesListWidgetID)->GetFrame().Width());
            }
            // Adding or removing the column must not leave a global error pending, even on the
            // second show, when the column may already be in the state the panel wants.
            EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
            // The lead story's notes carry its article; the other story has none.
            const NoteRow& lead = Content().GetRow(Content().FindRowByNoteUID(NoteUID("Check it.")));
            const NoteRow& aside = Content().GetRow(Content().FindRowByNoteUID(NoteUID("Hidden story note")));
            EXPECT_EQ(PMString(lead.articleName).GetUTF8String(),
                      test.variantA || test.variantB ? "Front page" : "");
            EXPECT_EQ(lead.articleUID != kInvalidUID, test.variantA || test.variantB);
            EXPECT_EQ(aside.articleUID, kInvalidUID);
            HidePanel();
        }
        TheHost().OpenDocuments().Close(document);
    }
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// Setting the plug-in state to deinit requested turns later rebuilds off. The test puts it back to
// running at the end so the tests that follow still rebuild.
TEST_F(PanelObserverTest, AfterADeinitialisationTheListIsNoLongerRebuilt) {
    IDocument* document = Open(Newsroom());
    ShowPanel();
    const UID note = NoteUID("Check it.");
    PlugInState = kPlugInDeinitRequested;
    ASSERT_EQ(host::DocumentEdits::EditNoteText(document, note, U"Changed"), kSuccess);
    RunIdleStep();
    // The idle step runs, yet the excerpt is still the old one, because no rebuild took place
    // after the state changed.
    EXPECT_EQ(Content().GetRow(Content().FindRowByNoteUID(note)).excerpt.GetUTF8String(), "Check it.");
    PlugInState = kPlugInRunning;
}

} // namespace
