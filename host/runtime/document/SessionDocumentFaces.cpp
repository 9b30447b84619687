/*
 * Answers session and document questions from the current open documents on each call. User
 * colours come from the fixed palette, and editorial values come from the front-most document with
 * an editorial section. It also serves a document's stories by index, text-range selection and the
 * recorded active context state. Text selection is the one path here that changes a document, and
 * it records the request in Documents::Navigation first.
 */
#include "runtime/document/SessionDocumentFaces.h"

#include "runtime/database/Documents.h"
#include "runtime/document/CurrentOpenDocuments.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/UserColorPalette.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IDocument.h"

namespace host {

int32 UserColors::GetUserColorCount() const {
    return UserColorCount();
}

PMRGBColor UserColors::GetUserColor(int32 userIndex) const {
    return UserColor(userIndex);
}

int32 EditorialConfiguration::GetConfigurationValue(int32 key) const {
    Documents* documents = CurrentOpenDocuments();
    const DocumentContent* content = documents ? documents->FrontEditorialContent() : nullptr;
    if (!content)
        return -1;
    const auto& configuration = content->Editorial()->configuration;
    const auto found = configuration.find(key);
    // A key the configuration lacks answers -1, the same as when no open document has an editorial
    // section.
    return found == configuration.end() ? -1 : found->second;
}

int32 StoryList::GetStoryCount() const {
    Documents* documents = CurrentOpenDocuments();
    const DocumentContent* content = documents ? documents->ContentOf(GetDataBase(this)) : nullptr;
    return content ? static_cast<int32>(content->Stories().size()) : 0;
}

UIDRef StoryList::GetNthStoryRef(int32 index) const {
    Documents* documents = CurrentOpenDocuments();
    IDataBase* dataBase = GetDataBase(this);
    const DocumentContent* content = documents ? documents->ContentOf(dataBase) : nullptr;
    // Indexes outside the list, such as 3 in a list of 3 stories, give an empty reference.
    if (!content || index < 0 || index >= static_cast<int32>(content->Stories().size()))
        return {};
    return UIDRef(dataBase, content->Stories()[static_cast<std::size_t>(index)]);
}

template <class Face>
bool16 TextRangeSelection<Face>::SelectTextRange(const UIDRef& story, const RangeData& range,
                                                 SelectionScroll scroll, SelectionMerge merge) {
    Documents* documents = CurrentOpenDocuments();
    IDocument* document = documents ? documents->DocumentOf(story.GetDataBase()) : nullptr;
    const DocumentContent* content = document ? documents->ContentOf(document) : nullptr;
    const StoryContent* selected = content ? content->Story(story.GetUID()) : nullptr;
    // Nothing is selected, and the answer is false, for a story that the document of that database
    // does not have.
    if (!selected)
        return kFalse;
    // The record and the selection both use the clipped range, so the record matches what is
    // actually selected.
    const RangeData clipped = range.ClippedTo(static_cast<int32>(selected->text.size()));
    // Recorded before the selection moves: the observers that hear the change may look at the record.
    documents->Navigation().selected.push_back({Face::kDefaultIID, story, clipped, scroll, merge});
    documents->SelectText(document, story.GetUID(), clipped.Start(), clipped.End());
    return kTrue;
}

// The template's body lives only in this file, so both selection suite interfaces are instantiated
// explicitly.
template class TextRangeSelection<ITextSelectionSuite>;
template class TextRangeSelection<ITextSelectionSuiteOld>;

int32 ActiveContextState::GetState() const {
    Documents* documents = CurrentOpenDocuments();
    return documents ? documents->Navigation().activeContextState : 0;
}

} // namespace host
