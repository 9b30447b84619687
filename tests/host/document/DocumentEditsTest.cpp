/*
 * Checks host::DocumentEdits, which edits notes and story text in an open document. It covers each
 * edit's result and the notifications sent by the story's and the document's subjects. It also
 * covers how note anchors and the selection shift with the text, and that an edit that cannot be
 * made changes and sends nothing. The fixture attaches one recording observer to each subject for
 * both protocols. Both observers write to the shared static RecordingObserver::sLog, each line led
 * by the observer's label.
 */
#include "runtime/document/DocumentEdits.h"
#include "runtime/document/DocumentContent.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/notes/NoteMessages.h"
#include "sdk/observer/ISubject.h"
#include "sdk/text/TextChars.h"
#include "sdk/text/TextMessages.h"
#include "tests/host/document/DocumentFixture.h"
#include "tests/host/observer/RecordingObserver.h"

#include <functional>

namespace {

// One story "ab" [note "hi"] "cd" [note "yo"] "ef", observed through its own subject (S) and the
// document's (D) for the notes and the text protocols.
class DocumentEditsTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        DefineObserverBoss(TheHost().Objects());
        RecordingObserver::sLog.clear();
        host::DocumentDescription description;
        description.stories.push_back({"main",
                                       false,
                                       {},
                                       {U"ab", Note(U"Anna", "2026-12-01T09:00:00Z", U"hi"), U"cd",
                                        Note(U"Bob", "2026-12-01T09:30:00Z", U"yo"), U"ef"}});
        mDocument = Open(description);
        mContent = TheHost().OpenDocuments().ContentOf(mDocument);
        mStory = StoryRef(mDocument, 0).GetUID();
        // Story layout: ab at 0–1, first anchor at 2, hi at 3–4, end mark at 5, cd at 6–7, second
        // anchor at 8, yo at 9–10, end mark at 11, ef at 12–13. So positions 2 and 8 find the two
        // notes.
        mFirst = mContent->NoteAt(*mContent->Story(mStory), 2);
        mSecond = mContent->NoteAt(*mContent->Story(mStory), 8);
        mStoryObserver = NewRecordingObserver("S");
        mDocumentObserver = NewRecordingObserver("D");
        for (ProtocolID protocol : {kNotesProtocol, kTextProtocol}) {
            Subject(mStory)->AttachObserver(mStoryObserver.get(), protocol, IObserver::kDefaultIID);
            Subject(1)->AttachObserver(mDocumentObserver.get(), protocol, IObserver::kDefaultIID);
        }
    }

    // The notification mode is set through a static call and the error code is global, so both are
    // put back for the next test.
    void TearDown() override {
        for (ProtocolID protocol : {kNotesProtocol, kTextProtocol}) {
            Subject(mStory)->DetachObserver(mStoryObserver.get(), protocol, IObserver::kDefaultIID);
            Subject(1)->DetachObserver(mDocumentObserver.get(), protocol, IObserver::kDefaultIID);
        }
        mStoryObserver = {};
        mDocumentObserver = {};
        host::DocumentEdits::SetNotification(host::EditNotification::kAsFinishedCommand);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        DocumentFixture::TearDown();
    }

    InterfacePtr<ISubject> Subject(UID uid) const {
        // The document boss is UID 1 of its database, so Subject(1) is the document's subject.
        return Get<ISubject>(UIDRef(mDocument->GetDocDataBase(), uid));
    }

    std::u32string StoryText() const { return mContent->Story(mStory)->text; }

    IDocument* mDocument = nullptr;
    host::DocumentContent* mContent = nullptr;
    UID mStory = kInvalidUID;
    UID mFirst = kInvalidUID;
    UID mSecond = kInvalidUID;
    InterfacePtr<RecordingObserver> mStoryObserver;
    InterfacePtr<RecordingObserver> mDocumentObserver;
};

// Each edit must succeed and be heard once by the story's observer, then once by the document's,
// with the command in state 2 under the mode TearDown restores.
TEST_F(DocumentEditsTest, EachEditNotifiesTheStoryAndTheDocumentAsAFinishedCommand) {
    struct EditCase {
        const char* name;
        std::function<ErrorCode()> edit;
        const char* change;
    };
    // The cases run in order on the same document, so each edit acts on the text the earlier ones
    // left.
    const EditCase cases[] = {
        {"text", [&] { return host::DocumentEdits::EditNoteText(mDocument, mFirst, U"hello"); }, "0xA482"},
        {"author", [&] { return host::DocumentEdits::SetNoteAuthor(mDocument, mFirst, U"Zoë"); }, "0xBB4E"},
        {"times", [&] { return host::DocumentEdits::SetNoteTimes(mDocument, mFirst, 0, 60000); }, "0xBB35"},
        {"add",
         [&] {
             return host::DocumentEdits::AddNote(mDocument, mStory, 0, {U"Chen", 0, 0, U"new"});
         },
         "0xA484"},
        {"delete", [&] { return host::DocumentEdits::DeleteNote(mDocument, mSecond); }, "0xA486"},
        {"type", [&] { return host::DocumentEdits::TypeText(mDocument, mStory, 1, U"x"); }, "0x217"},
    };
    for (const EditCase& each : cases) {
        RecordingObserver::sLog.clear();
        EXPECT_EQ(each.edit(), kSuccess) << each.name;
        const std::string heard = std::string(each.change) + " by command in state 2";
        EXPECT_EQ(RecordingObserver::sLog, (std::vector<std::string>{"S " + heard, "D " + heard}))
            << each.name;
    }
}

// Under kWhileCommandRuns the same edit is heard in state 1 instead of 2. Under kWithoutSender
// only the change number is logged, with no command part.
TEST_F(DocumentEditsTest, ATestSwitchNotifiesWhileTheCommandRunsOrWithoutASender) {
    host::DocumentEdits::SetNotification(host::EditNotification::kWhileCommandRuns);
    host::DocumentEdits::EditNoteText(mDocument, mFirst, U"one");
    host::DocumentEdits::SetNotification(host::EditNotification::kWithoutSender);
    host::DocumentEdits::EditNoteText(mDocument, mFirst, U"two");
    EXPECT_EQ(RecordingObserver::sLog,
              (std::vector<std::string>{"S 0xA482 by command in state 1", "D 0xA482 by command in state 1",
                                        "S 0xA482", "D 0xA482"}));
}

// The failures are: a note UID never given, the story's UID passed as a note, and place 4, inside
// the first note's text. Also: a story UID never given, places past the 14-character story or
// below 0, and a null document. The global error is cleared after each, so every edit starts
// clean.
TEST_F(DocumentEditsTest, AnEditThatCannotBeMadeFailsChangesNothingAndNotifiesNothing) {
    const std::u32string before = StoryText();
    const UID absent = 999;
    const std::function<ErrorCode()> edits[] = {
        [&] { return host::DocumentEdits::EditNoteText(mDocument, absent, U"x"); },
        [&] { return host::DocumentEdits::DeleteNote(mDocument, mStory); },
        [&] {
            return host::DocumentEdits::AddNote(mDocument, mStory, 4, {U"Chen", 0, 0, U"inside a note"});
        },
        [&] {
            return host::DocumentEdits::AddNote(mDocument, absent, 0, {U"Chen", 0, 0, U"no story"});
        },
        [&] { return host::DocumentEdits::TypeText(mDocument, mStory, 99, U"x"); },
        [&] { return host::DocumentEdits::TypeText(mDocument, mStory, -1, U"x"); },
        [&] { return host::DocumentEdits::TypeText(nullptr, mStory, 0, U"x"); },
    };
    for (const auto& edit : edits) {
        EXPECT_EQ(edit(), kFailure);
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    EXPECT_EQ(StoryText(), before);
    EXPECT_TRUE(RecordingObserver::sLog.empty());
}

// Worked trace: hi to hello adds 3, moving the second anchor from 8 to 11. >> at 0 moves the
// anchors to 4 and 13. Position 10 is then the first note's end mark, so ! joins its text and the
// second anchor reaches 14. Deleting the first note removes 8 characters, leaving 6. A new note
// there adds 5 characters, pushing the second anchor to 11.
TEST_F(DocumentEditsTest, TheNotesAfterAnEditMoveWithTheText) {
    ASSERT_EQ(mContent->Note(mSecond)->anchor, 8);
    host::DocumentEdits::EditNoteText(mDocument, mFirst, U"hello");
    EXPECT_EQ(mContent->Note(mSecond)->anchor, 11);
    host::DocumentEdits::TypeText(mDocument, mStory, 0, U">>");
    EXPECT_EQ(mContent->Note(mFirst)->anchor, 4);
    EXPECT_EQ(mContent->Note(mSecond)->anchor, 13);
    host::DocumentEdits::TypeText(mDocument, mStory, 10, U"!");
    EXPECT_EQ(mContent->Note(mFirst)->textLength, 6) << "typed at the end of the note's text";
    EXPECT_EQ(mContent->Note(mSecond)->anchor, 14);
    host::DocumentEdits::DeleteNote(mDocument, mFirst);
    EXPECT_EQ(mContent->Note(mSecond)->anchor, 6);
    EXPECT_EQ(mContent->Note(mFirst), nullptr);
    UID added = kInvalidUID;
    host::DocumentEdits::AddNote(mDocument, mStory, 6, {U"Chen", 0, 0, U"new"}, &added);
    EXPECT_EQ(mContent->Note(added)->anchor, 6);
    EXPECT_EQ(mContent->Note(mSecond)->anchor, 11);
    const std::u32string a = {kTextChar_ObjectAnchor}, e = {kTextChar_NoteEnd};
    EXPECT_EQ(StoryText(), U">>abcd" + a + U"new" + e + a + U"yo" + e + U"ef");
}

// The caret at 9, inside the second note's text, moves to 12 after three typed characters.
// Deleting the first note removes its anchor, hi and end mark, 4 characters, leaving 8.
TEST_F(DocumentEditsTest, TheTextSelectionMovesWithTypedText) {
    TheHost().OpenDocuments().SelectText(mDocument, mStory, 9, 9);
    host::DocumentEdits::TypeText(mDocument, mStory, 9, U"abc");
    EXPECT_EQ(mContent->Selection().start, 12) << "the caret stays after what was typed";
    host::DocumentEdits::DeleteNote(mDocument, mFirst);
    EXPECT_EQ(mContent->Selection().start, 8);
}

} // namespace
