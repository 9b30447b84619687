/*
 * Builds and edits the live text of an open document. The constructor makes a database object for
 * each article, story, note and table, and a Builder lays each story's text into one string: the
 * main flow first, then the table cells' threads in the order their tables were met. Each run of
 * text is recorded as a TextSegment, and each note or table anchor as an InlineItem. Look-ups by
 * UID use hash maps; look-ups by text index binary-search story.items and story.segments, so both
 * must stay sorted by index. Edits go through Splice, which rewrites the text and shifts the
 * segments, anchored items, note anchors and selection after the change.
 */
#include "runtime/document/DocumentContent.h"

#include "runtime/database/DataBase.h"
#include "runtime/document/DocumentClasses.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IUserUtils.h"
#include "sdk/editorial/IEditorialArticleID.h"
#include "sdk/notes/INoteData.h"
#include "sdk/table/ITableModelOwner.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/TextChars.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace host {

namespace {

// Binary search for the first item whose index is at least `index`, which works only while
// story.items is sorted by index; this overload gives an iterator that insert and erase accept.
auto FirstItemAtOrAfter(std::vector<InlineItem>& items, int32 index) {
    return std::partition_point(items.begin(), items.end(),
                                [index](const InlineItem& each) { return each.index < index; });
}

// The same search for read-only stories.
auto FirstItemAtOrAfter(const std::vector<InlineItem>& items, int32 index) {
    return std::partition_point(items.begin(), items.end(),
                                [index](const InlineItem& each) { return each.index < index; });
}

// The value of the key, or null.
template <class Map> auto* Found(Map& map, const typename Map::key_type& key) {
    // On a const map the answer is a pointer to const, so the one template serves both Story and
    // MutableStory.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

int32 Length(const std::u32string& text) {
    // Text positions are int32 throughout, so the size is narrowed to match.
    return static_cast<int32>(text.size());
}

} // namespace

// Lays each story out: the main flow first; the threads of the cells of its tables after it, in the
// order the tables come (a nested table's threads after those of the table that holds it).
struct DocumentContent::Builder {
    DocumentContent& content;
    // Maps each article description's id to the UID made for it; Story reads it, so articles must
    // be built before stories.
    std::unordered_map<std::string, UID> articles;

    // A cell thread waiting to be laid: the index of the segment reserved for it and the flow that
    // fills it, which points into the description held for the whole Story call.
    struct PendingThread {
        std::size_t segment;
        const Flow* flow;
    };

    // Throws when the database makes no object, which stops the constructor part-way.
    UID NewObject(ClassID boss, PMIID iid) {
        const InterfacePtr<IPMUnknown> made(content.mDataBase.NewObject(boss, iid));
        if (!made)
            throw std::runtime_error("the host could not make an object of the document");
        return content.mDataBase.GetUID(made.get());
    }

    void Article(const ArticleDescription& description) {
        const UID uid = NewObject(kEditorialArticleBoss, IEditorialArticleID::kDefaultIID);
        content.mArticles[uid] = {description.name, description.color};
        // A repeated id keeps the UID of the later article.
        articles[description.id] = uid;
    }

    void Story(const StoryDescription& description) {
        const UID uid = NewObject(kStoryBoss, ITextModel::kDefaultIID);
        StoryContent& story = content.mStories[uid];
        story.name = description.name;
        story.hidden = description.hidden;
        const auto article = articles.find(description.article);
        // An empty or unknown article id leaves the story with no article.
        story.article = article == articles.end() ? kInvalidUID : article->second;
        // The main flow's segment (key 0) is always at index 0; Lay sets its start and length.
        story.segments.push_back({0, 0, 0});
        // Threads are laid in the order Table queued them, which is also the order of their
        // segments, so each starts where the previous segment ended and the segments stay
        // contiguous. Example: a first table of the document with one single-thread cell of 4
        // characters, in a main flow of 10 characters (anchor included), gives segments {0, 0, 10}
        // and {1, 10, 4}.
        std::deque<PendingThread> threads;
        Lay(uid, story, 0, description.flow, threads);
        while (!threads.empty()) {
            const PendingThread next = threads.front();
            threads.pop_front();
            Lay(uid, story, next.segment, *next.flow, threads);
        }
        content.mStoryOrder.push_back(uid);
    }

    void Lay(UID storyUID, StoryContent& story, std::size_t segment, const Flow& flow,
             std::deque<PendingThread>& threads) {
        // Tables met in this flow only queue their threads, so the segment holds just this flow's
        // own characters.
        story.segments[segment].start = Length(story.text);
        for (const FlowPart& part : flow) {
            if (const auto* text = std::get_if<std::u32string>(&part))
                story.text += *text;
            else if (const auto* note = std::get_if<NoteDescription>(&part))
                Note(storyUID, story, *note);
            else
                Table(storyUID, story, *std::get<TablePart>(part).table, threads);
        }
        story.segments[segment].length = Length(story.text) - story.segments[segment].start;
    }

    void Note(UID storyUID, StoryContent& story, const NoteDescription& description) {
        const UID uid = NewObject(kNoteBoss, INoteData::kDefaultIID);
        // The anchor is where the anchor character goes; the note's text follows it and the
        // closing character ends it, so a note takes its text length plus 2 characters.
        const int32 anchor = Length(story.text);
        // Items are pushed at the current end of the text, so story.items stays sorted without a
        // search.
        story.items.push_back({anchor, uid, kNoteBoss});
        story.text += kTextChar_ObjectAnchor;
        story.text += description.text;
        story.text += kTextChar_NoteEnd;
        content.mNotes[uid] = {storyUID,
                               anchor,
                               Length(description.text),
                               description.author,
                               description.createdMillis,
                               description.modifiedMillis};
    }

    void Table(UID storyUID, StoryContent& story, const TableDescription& description,
               std::deque<PendingThread>& threads) {
        const UID uid = NewObject(kTableBoss, ITableModelOwner::kDefaultIID);
        // The table takes one anchor character here; its cells' text comes later, in segments of
        // their own.
        story.items.push_back({Length(story.text), uid, kTableBoss});
        story.text += kTextChar_ObjectAnchor;
        TableContent& table = content.mTables[uid];
        table.story = storyUID;
        table.columns = description.columns;
        for (const CellDescription& cell : description.cells) {
            // One entry per cell, even for a cell without threads, so cellThreads lines up with
            // description.cells.
            std::vector<uint32>& keys = table.cellThreads.emplace_back();
            for (const Flow& thread : cell.threads) {
                // Keys run on across all stories of the document from 1, so 0 stays the main
                // flow's key and never enters mSegments.
                const uint32 key = content.mNextThreadKey++;
                keys.push_back(key);
                // Records the index that the segment pushed next will take.
                content.mSegments[key] = {storyUID, story.segments.size()};
                // A placeholder; Lay sets its start and length when this thread is taken from the
                // queue.
                story.segments.push_back({key, 0, 0});
                threads.push_back({story.segments.size() - 1, &thread});
            }
        }
    }
};

DocumentContent::DocumentContent(DataBase& dataBase, const DocumentDescription& description)
    : mDataBase(dataBase), mEditorial(description.editorial) {
    // emplace keeps the first colour index for a repeated user name.
    for (const UserDescription& user : description.users)
        mUserColors.emplace(user.name, user.colorIndex);
    Builder builder{*this, {}};
    // Articles are made before stories so that Builder::Story can resolve each story's article id.
    if (description.editorial) {
        for (const ArticleDescription& article : description.editorial->articles)
            builder.Article(article);
    }
    for (const StoryDescription& story : description.stories)
        builder.Story(story);
}

const StoryContent* DocumentContent::Story(UID story) const {
    return Found(mStories, story);
}

StoryContent* DocumentContent::MutableStory(UID story) {
    return Found(mStories, story);
}

const NoteContent* DocumentContent::Note(UID note) const {
    return Found(mNotes, note);
}

const TableContent* DocumentContent::Table(UID table) const {
    return Found(mTables, table);
}

const ArticleContent* DocumentContent::Article(UID article) const {
    return Found(mArticles, article);
}

const TextSegment* DocumentContent::Segment(uint32 key) const {
    // A main flow's key 0 is not in mSegments, so it answers null here.
    const auto found = mSegments.find(key);
    if (found == mSegments.end())
        return nullptr;
    return &Story(found->second.first)->segments[found->second.second];
}

UID DocumentContent::SegmentStory(uint32 key) const {
    const auto found = mSegments.find(key);
    return found == mSegments.end() ? kInvalidUID : found->second.first;
}

int32 DocumentContent::UserColorIndex(const std::u32string& author) const {
    const auto found = mUserColors.find(author);
    return found == mUserColors.end() ? kUnknownUserIndex : found->second;
}

void DocumentContent::AnchoredItems(const StoryContent& story, int32 first, int32 last,
                                    OwnedItemDataList& items) {
    // Walks from the first item at or after `first` while the index stays at most `last`. Example:
    // items at 3, 7 and 12 with first 4 and last 12 give 7 and 12.
    for (auto each = FirstItemAtOrAfter(story.items, first); each != story.items.end() && each->index <= last;
         ++each)
        items.push_back({static_cast<uint32>(each->index), each->uid, each->classID});
}

UID DocumentContent::NoteAt(const StoryContent& story, int32 textIndex) const {
    // Notes do not nest and a table stands in the text as one character, so only the last object
    // anchored at or before the index can hold it.
    const auto after =
        std::partition_point(story.items.begin(), story.items.end(),
                             [textIndex](const InlineItem& each) { return each.index <= textIndex; });
    // partition_point found the first item past the index, so the one before it is the last
    // anchored at or before it. Example: a note at 5 with 3 characters spans 5 to 9 (text 6 to 8,
    // closing character 9), so index 9 is in it and 10 is not.
    if (after == story.items.begin() || std::prev(after)->classID != kNoteBoss)
        return kInvalidUID;
    const UID uid = std::prev(after)->uid;
    const NoteContent* note = Note(uid);
    return note && textIndex < note->anchor + note->SpanLength() ? uid : kInvalidUID;
}

UID DocumentContent::NoteAnchoredAt(const StoryContent& story, int32 textIndex) const {
    const auto found = FirstItemAtOrAfter(story.items, textIndex);
    // Exact match only: a note anchored at 4 answers for 4, not for 5.
    return found != story.items.end() && found->index == textIndex && found->classID == kNoteBoss
               ? found->uid
               : kInvalidUID;
}

bool DocumentContent::Select(UID story, int32 start, int32 end) {
    const StoryContent* selected = Story(story);
    if (!selected)
        return false;
    const auto clip = [length = Length(selected->text)](int32 index) { return std::clamp(index, 0, length); };
    // The ends are ordered before clipping: Select(s, 12, 3) on a 10-character story gives [3,
    // 10).
    mSelection = {story, clip(std::min(start, end)), clip(std::max(start, end))};
    return true;
}

std::size_t DocumentContent::SegmentForInsertion(const StoryContent& story, int32 textIndex) {
    const auto& segments = story.segments;
    const auto found =
        std::partition_point(segments.begin(), segments.end(), [textIndex](const TextSegment& each) {
            // The end counts as inside, so an index on the boundary of two segments goes to the
            // earlier one. Example: segments [0, 10) and [10, 14) give the main flow for 10 and
            // the thread for 11.
            return each.start + each.length < textIndex;
        });
    // Callers take segments.size() as no place to insert.
    if (found == segments.end() || found->start > textIndex)
        return segments.size();
    return static_cast<std::size_t>(found - segments.begin());
}

std::size_t DocumentContent::SegmentIndexOf(const StoryContent& story, int32 textIndex) const {
    const auto& segments = story.segments;
    const auto found =
        std::partition_point(segments.begin(), segments.end(), [textIndex](const TextSegment& each) {
            // Here the end is excluded, giving the segment that holds the character at the index;
            // the text's very end answers segments.size().
            return each.start + each.length <= textIndex;
        });
    return static_cast<std::size_t>(found - segments.begin());
}

void DocumentContent::Splice(UID storyUID, StoryContent& story, std::size_t segment, int32 at, int32 removed,
                             const std::u32string& inserted) {
    // Replacing 3 characters by 5 gives +2, and everything after the removed range moves by it.
    const int32 delta = Length(inserted) - removed;
    story.text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), inserted);
    // Only this segment changes length; later segments keep their lengths and move their starts,
    // so no gap opens.
    story.segments[segment].length += delta;
    for (std::size_t later = segment + 1; later < story.segments.size(); ++later)
        story.segments[later].start += delta;
    // Items from the end of the removed range on move; those before `at` stay put.
    for (auto each = FirstItemAtOrAfter(story.items, at + removed); each != story.items.end(); ++each) {
        each->index += delta;
        // A note's anchor is kept both in its item and in mNotes, and both must move together.
        if (each->classID == kNoteBoss)
            mNotes.at(each->uid).anchor += delta;
    }
    if (mSelection.story == storyUID) {
        // Positions at or after the removed range move by delta; those strictly inside it fall
        // back to `at`. With nothing removed, a caret at `at` ends up after the inserted text.
        const auto move = [&](int32& index) {
            if (index >= at + removed)
                index += delta;
            else if (index > at)
                index = at;
        };
        move(mSelection.start);
        move(mSelection.end);
    }
}

bool DocumentContent::SetNoteText(UID note, const std::u32string& text) {
    const auto found = mNotes.find(note);
    if (found == mNotes.end())
        return false;
    NoteContent& changed = found->second;
    StoryContent& story = *MutableStory(changed.story);
    // The note's text starts one past its anchor and is replaced whole, in the segment that holds
    // the anchor; the note's own item lies before the edited range, so it stays put.
    Splice(changed.story, story, SegmentIndexOf(story, changed.anchor), changed.anchor + 1,
           changed.textLength, text);
    changed.textLength = Length(text);
    return true;
}

bool DocumentContent::SetNoteAuthor(UID note, const std::u32string& author) {
    const auto found = mNotes.find(note);
    if (found == mNotes.end())
        return false;
    found->second.author = author;
    return true;
}

bool DocumentContent::SetNoteTimes(UID note, int64 createdMillis, int64 modifiedMillis) {
    const auto found = mNotes.find(note);
    if (found == mNotes.end())
        return false;
    found->second.createdMillis = createdMillis;
    found->second.modifiedMillis = modifiedMillis;
    return true;
}

UID DocumentContent::AddNote(UID storyUID, int32 textIndex, const NoteDescription& description) {
    StoryContent* story = MutableStory(storyUID);
    // An index equal to the text length appends at the end.
    if (!story || textIndex < 0 || textIndex > Length(story->text))
        return kInvalidUID;
    const UID holder = NoteAt(*story, textIndex);
    // An index inside another note's span is refused; at that note's anchor it is allowed, and the
    // new note goes in front of it.
    if (holder != kInvalidUID && mNotes.at(holder).anchor != textIndex)
        return kInvalidUID;
    const std::size_t segment = SegmentForInsertion(*story, textIndex);
    const InterfacePtr<IPMUnknown> made(mDataBase.NewObject(kNoteBoss, INoteData::kDefaultIID));
    // Fails when the database made no object or when no segment reaches the index.
    if (!made || segment == story->segments.size())
        return kInvalidUID;
    const UID uid = mDataBase.GetUID(made.get());
    // Anchor, text and closing character go in one splice, which also moves every item from
    // textIndex on, including a note already anchored there.
    Splice(storyUID, *story, segment, textIndex, 0,
           kTextChar_ObjectAnchor + description.text + kTextChar_NoteEnd);
    // After the splice, the first item at or after textIndex is the first one moved, so inserting
    // there keeps the items sorted.
    story->items.insert(FirstItemAtOrAfter(story->items, textIndex), {textIndex, uid, kNoteBoss});
    mNotes[uid] = {storyUID,
                   textIndex,
                   Length(description.text),
                   description.author,
                   description.createdMillis,
                   description.modifiedMillis};
    return uid;
}

bool DocumentContent::DeleteNote(UID note) {
    const auto found = mNotes.find(note);
    if (found == mNotes.end())
        return false;
    const NoteContent gone = found->second;
    StoryContent& story = *MutableStory(gone.story);
    // The item is erased before the splice removes its characters. The first item at the anchor is
    // this note's, as each object takes its own character.
    story.items.erase(FirstItemAtOrAfter(story.items, gone.anchor));
    // Removes the whole span, anchor and closing character included: textLength + 2 characters.
    Splice(gone.story, story, SegmentIndexOf(story, gone.anchor), gone.anchor, gone.SpanLength(), {});
    mNotes.erase(found);
    mDataBase.Drop(note);
    return true;
}

bool DocumentContent::InsertText(UID storyUID, int32 textIndex, const std::u32string& text) {
    StoryContent* story = MutableStory(storyUID);
    if (!story || textIndex < 0 || textIndex > Length(story->text))
        return false;
    const std::size_t segment = SegmentForInsertion(*story, textIndex);
    if (segment == story->segments.size())
        return false;
    const UID holder = NoteAt(*story, textIndex);
    // The note grows only when the index is past its anchor and inside its span, up to and
    // including the closing character. Typing at the anchor itself goes before the note. Example:
    // a note at 5 with 3 characters grows for indices 6 to 9.
    if (holder != kInvalidUID && mNotes.at(holder).anchor < textIndex)
        mNotes.at(holder).textLength += Length(text);
    Splice(storyUID, *story, segment, textIndex, 0, text);
    return true;
}

} // namespace host
