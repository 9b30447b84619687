#pragma once

#include "sdk/base/IPMUnknown.h"

class UIDRef;

// Utility 47895: the text selection of the front document and the positions of notes in stories.
class ITextSelectionUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{47895};

    // The current text selection: its story and the text index where it starts (the caret's index for an
    // empty selection). Without a text selection (no front document, or nothing selected in its text) the
    // story is an invalid UIDRef and the start 0.
    virtual void GetCurrentTextSelection(UIDRef& story, int32& start) const = 0;
    // The note whose span (anchor, text, closing character) holds the text index: kTrue with the position
    // of its anchor; kFalse, with the position left as it was, when the index is in no note's span.
    virtual bool16 FindNotePosition(const UIDRef& story, int32 textIndex, int32& position) const = 0;
    // The position of the note anchor at an anchor index, where a caret put after it stands at the
    // position + 1; -1 when no note is anchored there.
    virtual int32 GetAnchorPosition(const UIDRef& story, int32 anchorIndex) const = 0;
    // Readies a selection target for a text selection at a position of a story: makes the story the one
    // that the target's text selection interfaces select in. Changes no selection.
    virtual void PrepareTextTarget(IPMUnknown* selectionTarget, int32 position,
                                   const UIDRef& story) const = 0;
};
