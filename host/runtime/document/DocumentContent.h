#pragma once

#include "runtime/document/DocumentDescription.h"
#include "sdk/text/IOwnedItemUtils.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class DataBase;

// A part of a story's text: its main flow (key 0, always first) or one thread of a table cell. The
// segments of a story follow one another without gaps.
struct TextSegment {
    uint32 key = 0;
    int32 start = 0;
    int32 length = 0;
};

// An object anchored in a story's text: a note or a table.
struct InlineItem {
    int32 index = 0;
    UID uid = kInvalidUID;
    ClassID classID;
};

struct StoryContent {
    std::string name;
    bool hidden = false;
    UID article = kInvalidUID;
    std::u32string text;
    std::vector<TextSegment> segments;
    // Every object anchored in the story (main flow and cell threads), by text index.
    std::vector<InlineItem> items;

    int32 MainFlowLength() const { return segments.front().length; }
};

// A note: its anchor at `anchor`, its text in [anchor + 1, anchor + 1 + textLength), the closing
// character after it.
struct NoteContent {
    UID story = kInvalidUID;
    int32 anchor = 0;
    int32 textLength = 0;
    std::u32string author;
    int64 createdMillis = 0;
    int64 modifiedMillis = 0;

    int32 SpanLength() const { return textLength + 2; }
};

struct TableContent {
    UID story = kInvalidUID;
    int32 columns = 1;
    // The thread keys of each cell, in the model's order.
    std::vector<std::vector<uint32>> cellThreads;
};

struct ArticleContent {
    std::u32string name;
    PMRGBColor color;
};

// The text selection of a document: [start, end) of a story's text; no story, no text selection.
struct TextSelection {
    UID story = kInvalidUID;
    int32 start = 0;
    int32 end = 0;
};

// The live content of an open document: its stories, notes, tables, users and editorial articles, each
// an object of the document's database whose interfaces answer from here. Every look-up by UID is a hash
// look-up, every look-up by text index a binary search over the story's anchored objects, so nothing
// walks a story's notes to answer one question.
class DocumentContent {
public:
    // Makes the document's objects in its database from the description.
    DocumentContent(DataBase& dataBase, const DocumentDescription& description);

    const std::vector<UID>& Stories() const { return mStoryOrder; }
    const StoryContent* Story(UID story) const;
    const NoteContent* Note(UID note) const;
    // Every note, in cell threads and nested tables too.
    std::size_t NoteCount() const { return mNotes.size(); }
    const TableContent* Table(UID table) const;
    const ArticleContent* Article(UID article) const;
    const TextSegment* Segment(uint32 key) const;
    // The story that holds a cell thread; kInvalidUID for an unknown key.
    UID SegmentStory(uint32 key) const;
    const std::optional<EditorialDescription>& Editorial() const { return mEditorial; }
    // The user colour index of an author: the user of exactly that name, else kUnknownUserIndex.
    int32 UserColorIndex(const std::u32string& author) const;

    // The objects anchored at first..last (both included) of the text, in text order.
    static void AnchoredItems(const StoryContent& story, int32 first, int32 last, OwnedItemDataList& items);
    // The note whose span (anchor to closing character) holds the index; kInvalidUID when none does.
    UID NoteAt(const StoryContent& story, int32 textIndex) const;
    // The note anchored exactly at the index; kInvalidUID when none is.
    UID NoteAnchoredAt(const StoryContent& story, int32 textIndex) const;

    const TextSelection& Selection() const { return mSelection; }
    // Kept within the story's text; false, changing nothing, for a UID that is no story.
    bool Select(UID story, int32 start, int32 end);

    // Edits. Each answers false and changes nothing when its object is not there or the place is not
    // possible (an index outside the text, a note inside a note).
    bool SetNoteText(UID note, const std::u32string& text);
    bool SetNoteAuthor(UID note, const std::u32string& author);
    bool SetNoteTimes(UID note, int64 createdMillis, int64 modifiedMillis);
    // A new note anchored at the index of the story's text (in the main flow or a cell thread, outside
    // any other note's span); kInvalidUID when it cannot be made.
    UID AddNote(UID story, int32 textIndex, const NoteDescription& note);
    bool DeleteNote(UID note);
    // Text typed at an index of the story; typed inside a note's text, it becomes part of the note.
    bool InsertText(UID story, int32 textIndex, const std::u32string& text);

private:
    struct Builder;

    StoryContent* MutableStory(UID story);
    // The segment that an insertion at the index goes into: the first whose range (end included) holds
    // it; segments.size() when none does.
    static std::size_t SegmentForInsertion(const StoryContent& story, int32 textIndex);
    std::size_t SegmentIndexOf(const StoryContent& story, int32 textIndex) const;
    // Replaces `removed` characters at `at` by `inserted` in one segment; the anchored objects after the
    // removed ones, the segments after it and the selection move with the text. Objects anchored in the
    // removed characters must be gone from story.items already.
    void Splice(UID storyUID, StoryContent& story, std::size_t segment, int32 at, int32 removed,
                const std::u32string& inserted);

    DataBase& mDataBase;
    std::vector<UID> mStoryOrder;
    std::unordered_map<UID, StoryContent> mStories;
    std::unordered_map<UID, NoteContent> mNotes;
    std::unordered_map<UID, TableContent> mTables;
    std::unordered_map<UID, ArticleContent> mArticles;
    // Thread key -> (story, index of the segment in the story).
    std::unordered_map<uint32, std::pair<UID, std::size_t>> mSegments;
    std::unordered_map<std::u32string, int32> mUserColors;
    std::optional<EditorialDescription> mEditorial;
    TextSelection mSelection;
    uint32 mNextThreadKey = 1;
};

} // namespace host
