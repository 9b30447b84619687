#pragma once

#include "notespanel/NoteSpanIndex.h"
#include "sdk/database/UIDRef.h"

#include <optional>
#include <utility>

// The note span index of the story that the text selection was last in. Caret moves mostly stay in one
// story, so they ask the host for that story's note spans once. The panel forgets the index whenever its
// rows or a story's text may have changed.
class StoryNoteSpans {
public:
    // The index of the story, or null when another story's index (or none) is held.
    const NoteSpanIndex* Find(const UIDRef& iStory) const {
        return mIndex && mStory == iStory ? &*mIndex : nullptr;
    }
    const NoteSpanIndex& Keep(const UIDRef& iStory, NoteSpanIndex iIndex) {
        mStory = iStory;
        return mIndex.emplace(std::move(iIndex));
    }
    void Forget() { mIndex.reset(); }

private:
    UIDRef mStory;
    std::optional<NoteSpanIndex> mIndex;
};
