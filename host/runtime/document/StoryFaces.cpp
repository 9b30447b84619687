/*
 * Story faces that read a story's text and its editorial article from the document content, looked
 * up by the face's own UID.
 */
#include "runtime/document/StoryFaces.h"

namespace host {

const StoryContent* StoryTextModel::Story() const {
    // Stories never leave their document while it is open, so the content stays where it is.
    if (!mStory && Content())
        mStory = Content()->Story(OwnUID());
    // A null result is not remembered, so each call retries the lookup until the story is found.
    return mStory;
}

int32 StoryTextModel::TotalLength() const {
    const StoryContent* story = Story();
    return story ? static_cast<int32>(story->text.size()) : 0;
}

char32_t StoryTextModel::GetChar(int32 index) const {
    const StoryContent* story = Story();
    // An index outside the text, or a story that is not found, gives character 0.
    if (!story || index < 0 || index >= static_cast<int32>(story->text.size()))
        return 0;
    return story->text[static_cast<std::size_t>(index)];
}

bool16 StoryEditorialObject::IsAssigned() const {
    const StoryContent* story = Content() ? Content()->Story(OwnUID()) : nullptr;
    return story && story->article != kInvalidUID ? kTrue : kFalse;
}

bool16 StoryEditorialObject::IsAssignedToArticle() const {
    return IsAssigned();
}

PMString StoryEditorialObject::GetName() const {
    // No name is kept for stories, so both names are empty.
    return {};
}

WideString StoryEditorialObject::GetArticleName() const {
    return {};
}

UID StoryEditorialArticle::GetArticleUID() const {
    const StoryContent* story = Content() ? Content()->Story(OwnUID()) : nullptr;
    return story ? story->article : kInvalidUID;
}

} // namespace host
