/*
 * Checks that MakeNotesDocument, given counts of notes, stories, authors and distinct minutes,
 * produces a document whose content matches each count. It also checks that the notes are dealt
 * out across the stories in turn.
 */
#include "runtime/document/DocumentMaker.h"
#include "runtime/document/DocumentContent.h"
#include "tests/host/document/DocumentFixture.h"

#include <set>

namespace {

class DocumentMakerTest : public DocumentFixture {};

TEST_F(DocumentMakerTest, AGeneratedDocumentSpreadsItsNotesOverStoriesAuthorsAndMinutes) {
    host::GeneratedNotes wanted;
    wanted.notes = 50;
    wanted.stories = 20;
    wanted.authors = 3;
    wanted.distinctMinutes = 7;
    const host::DocumentDescription description = host::MakeNotesDocument(wanted);
    IDocument* document = Open(description);
    const host::DocumentContent& content = *TheHost().OpenDocuments().ContentOf(document);
    EXPECT_EQ(content.Stories().size(), 20u);
    EXPECT_EQ(content.NoteCount(), 50u);
    // Notes go to stories in turn, note i to story i mod 20. Of 50 notes, story 0 gets 0, 20 and
    // 40, and story 19 gets 19 and 39.
    EXPECT_EQ(content.Story(content.Stories()[0])->items.size(), 3u) << "notes 0, 20 and 40";
    EXPECT_EQ(content.Story(content.Stories()[19])->items.size(), 2u) << "notes 19 and 39";

    std::set<std::u32string> authors;
    std::set<int64> minutes;
    for (UID story : content.Stories()) {
        for (const host::InlineItem& item : content.Story(story)->items) {
            const host::NoteContent* note = content.Note(item.uid);
            authors.insert(note->author);
            // Dividing by 60000 turns milliseconds into whole minutes, so notes within the same
            // minute count once.
            minutes.insert(note->modifiedMillis / 60000);
            // An author with no user entry would get colour index 0, so a nonzero index shows the
            // maker also listed every author as a user.
            EXPECT_NE(content.UserColorIndex(note->author), 0) << "every author is a user";
        }
    }
    EXPECT_EQ(authors.size(), 3u);
    EXPECT_EQ(minutes.size(), 7u);
}

} // namespace
