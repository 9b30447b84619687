#pragma once

#include "sdk/base/PMTypes.h"

#include <vector>

// Where one listed note lies in its story's text, as the host's text utilities answered.
struct NoteSpan {
    int32 anchorIndex = 0;    // A: the note's anchor in the story's text
    int32 length = 0;         // L: the note's own text runs from A to A + L - 1
    int32 anchorPosition = 0; // P: the text position of the anchor
    int32 row = -1;           // the row of the panel's content that shows the note
};

// The notes of one story, ordered so that a text selection finds its row with two binary searches
// instead of asking the host for every row of the story.
class NoteSpanIndex {
public:
    NoteSpanIndex() = default;
    explicit NoteSpanIndex(std::vector<NoteSpan> iSpans);

    // The highest row whose note the selection start S names: the caret right after the anchor
    // (P + 1 == S), or S inside the note's text (A <= S < A + L); -1 when no note does.
    int32 FindRow(int32 iSelectionStart) const;

    bool IsEmpty() const { return mByAnchor.empty(); }

private:
    std::vector<NoteSpan> mByPosition; // by anchor position, then row
    std::vector<NoteSpan> mByAnchor;   // by anchor index
    // mReachBefore[i]: the largest A + L of mByAnchor[0..i], so that a search backwards stops at the
    // first span that cannot reach the selection, overlapping spans or not.
    std::vector<int64> mReachBefore;
};
