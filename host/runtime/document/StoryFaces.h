#pragma once

#include "runtime/document/DocumentFace.h"
#include "sdk/editorial/IEditorialObject.h"
#include "sdk/editorial/IEditorialStoryArticle.h"
#include "sdk/text/ITextModel.h"

namespace host {

// A story's text (514): its main flow and its cell threads.
class StoryTextModel : public DocumentFace<ITextModel> {
public:
    using DocumentFace::DocumentFace;

    int32 TotalLength() const override;
    char32_t GetChar(int32 index) const override;
    // The story's content; null outside an open document.
    const StoryContent* Story() const;

private:
    mutable const StoryContent* mStory = nullptr;
};

// The editorial system's face of a story (0x56C06): assigned when it names an article.
class StoryEditorialObject : public DocumentFace<IEditorialObject> {
public:
    using DocumentFace::DocumentFace;

    bool16 IsAssigned() const override;
    bool16 IsAssignedToArticle() const override;
    PMString GetName() const override;
    WideString GetArticleName() const override;
};

// The article of a story (0x56C11).
class StoryEditorialArticle : public DocumentFace<IEditorialStoryArticle> {
public:
    using DocumentFace::DocumentFace;

    UID GetArticleUID() const override;
};

} // namespace host
