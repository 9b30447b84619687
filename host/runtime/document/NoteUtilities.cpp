/*
 * Serves the utilities boss's note, text-selection, user and active-context questions by looking
 * up the current open documents' content on every call. The two StoryOf overloads resolve either a
 * text model or a story reference to its document content and story, and most methods go through
 * them. Navigation requests (opening a note, preparing a text target, restoring a context) are
 * only appended to Documents::Navigation, where tests and the demo host read them back.
 */
#include "runtime/document/NoteUtilities.h"

#include "runtime/database/Documents.h"
#include "runtime/document/CurrentOpenDocuments.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/StoryFaces.h"
#include "runtime/selection/IDocumentSelection.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"

#include <algorithm>

namespace host {

namespace {

// The story behind a text model of an open document, with its content.
struct StoryOfModel {
    // Every field stays null or kInvalidUID when a lookup fails; whenever story is set, content is
    // set too, and the callers rely on that.
    const DocumentContent* content = nullptr;
    const StoryContent* story = nullptr;
    UID uid = kInvalidUID;
};

StoryOfModel StoryOf(const ITextModel* textModel) {
    // Only this host's StoryTextModel can be resolved; any other text model gives an empty result.
    const auto* model = dynamic_cast<const StoryTextModel*>(textModel);
    if (!model || !model->Story())
        return {};
    return {model->Content(), model->Story(), model->OwnUID()};
}

StoryOfModel StoryOf(const UIDRef& story) {
    Documents* documents = CurrentOpenDocuments();
    // The reference's database picks the document; a database that belongs to no open document, or
    // a UID that is not a story of it, gives an empty result.
    const DocumentContent* content = documents ? documents->ContentOf(story.GetDataBase()) : nullptr;
    const StoryContent* found = content ? content->Story(story.GetUID()) : nullptr;
    return found ? StoryOfModel{content, found, story.GetUID()} : StoryOfModel{};
}

} // namespace

void OwnedItemUtils::GetOwnedItems(const ITextModel* textModel, int32 first, int32 last,
                                   OwnedItemDataList& items) const {
    const StoryOfModel story = StoryOf(textModel);
    // The range is clamped to the main flow, so first -3 and last 500 in a 120-character flow
    // become 0 to 119; a model that cannot be resolved leaves the list untouched.
    if (story.story)
        DocumentContent::AnchoredItems(*story.story, std::max(first, 0),
                                       std::min(last, story.story->MainFlowLength() - 1), items);
}

bool16 NoteStoryUtils::IsHiddenStory(const ITextModel* textModel) const {
    const StoryOfModel story = StoryOf(textModel);
    return story.story && story.story->hidden ? kTrue : kFalse;
}

bool16 NoteStoryUtils::GetNoteSpan(const ITextModel* textModel, UID note, int32& anchorIndex,
                                   int32& length) const {
    const StoryOfModel story = StoryOf(textModel);
    const NoteContent* found = story.content ? story.content->Note(note) : nullptr;
    // A note of the same document that is anchored in another story is refused, and the outputs
    // are then left as they were.
    if (!found || found->story != story.uid)
        return kFalse;
    anchorIndex = found->anchor;
    length = found->SpanLength();
    return kTrue;
}

void TextSelectionUtils::GetCurrentTextSelection(UIDRef& story, int32& start) const {
    // The outputs are reset first, so without a front document or a text selection the caller gets
    // an empty reference and 0.
    story = UIDRef();
    start = 0;
    Documents* documents = CurrentOpenDocuments();
    IDocument* front = documents ? documents->Front() : nullptr;
    const DocumentContent* content = front ? documents->ContentOf(front) : nullptr;
    if (!content || content->Selection().story == kInvalidUID)
        return;
    story = UIDRef(front->GetDocDataBase(), content->Selection().story);
    start = content->Selection().start;
}

bool16 TextSelectionUtils::FindNotePosition(const UIDRef& story, int32 textIndex, int32& position) const {
    const StoryOfModel found = StoryOf(story);
    // The answer is the anchor of the note that NoteAt reports for textIndex, not textIndex
    // itself.
    const UID note = found.story ? found.content->NoteAt(*found.story, textIndex) : kInvalidUID;
    if (note == kInvalidUID)
        return kFalse;
    position = found.content->Note(note)->anchor;
    return kTrue;
}

int32 TextSelectionUtils::GetAnchorPosition(const UIDRef& story, int32 anchorIndex) const {
    const StoryOfModel found = StoryOf(story);
    // The index is echoed back only when a note is anchored exactly there, so 42 stays 42;
    // otherwise the answer is -1.
    return found.story && found.content->NoteAnchoredAt(*found.story, anchorIndex) != kInvalidUID
               ? anchorIndex
               : -1;
}

void TextSelectionUtils::PrepareTextTarget(IPMUnknown*, int32 position, const UIDRef& story) const {
    if (Documents* documents = CurrentOpenDocuments())
        documents->Navigation().prepared.push_back({position, story});
}

int32 UserUtils::GetUserIndex(const IDataBase* dataBase, const WideString& author) const {
    Documents* documents = CurrentOpenDocuments();
    const DocumentContent* content = documents ? documents->ContentOf(dataBase) : nullptr;
    return content ? content->UserColorIndex(author.GetCodePoints()) : kUnknownUserIndex;
}

bool16 NoteOpenUtils::GetOpenNoteWhenShown() const {
    Documents* documents = CurrentOpenDocuments();
    return documents && documents->Navigation().openNoteWhenShown ? kTrue : kFalse;
}

bool16 NoteOpenUtils::OpenNote(const UIDRef& document, const UIDRef& story, UID note, OpenNoteFocus focus,
                               OpenNoteSelection selection) const {
    Documents* documents = CurrentOpenDocuments();
    const DocumentContent* content = documents ? documents->ContentOf(document.GetDataBase()) : nullptr;
    const NoteContent* found = content ? content->Note(note) : nullptr;
    // The note must exist in the document, the story reference must share the document's database
    // and the note must live in that story; only then is the request recorded.
    if (!found || story.GetDataBase() != document.GetDataBase() || found->story != story.GetUID())
        return kFalse;
    documents->Navigation().opened.push_back({document, story, note, focus, selection});
    return kTrue;
}

IPMUnknown* ActiveContextUtils::QueryActiveContextObject(PMIID iid) const {
    Documents* documents = CurrentOpenDocuments();
    IDocument* front = documents ? documents->Front() : nullptr;
    // Any missing step (the documents, the front document, its selection or the target) gives
    // null.
    const InterfacePtr<IDocumentSelection> selection(front);
    const InterfacePtr<IPMUnknown> target(selection ? selection->QuerySelectionTarget() : nullptr);
    return target ? target->QueryInterface(iid) : nullptr;
}

void ActiveContextUtils::RestoreActiveContext(IPMUnknown*, int32 state) const {
    if (Documents* documents = CurrentOpenDocuments())
        documents->Navigation().restoredContextStates.push_back(state);
}

} // namespace host
