#pragma once

#include "sdk/base/IPMUnknown.h"

class ITextModel;

// Utility 47894: notes in a story's text.
class INoteStoryUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{47894};

    // The story test of the notes' story filter: true for a story that the document marks as hidden
    // from the filtered list (a story the filter leaves out); false for any other and for null.
    virtual bool16 IsHiddenStory(const ITextModel* textModel) const = 0;
    // Where a note of the text model lies: its anchor's index A and the length L of its whole span in the
    // text, from the anchor to the character that closes its text (both included; the note's text is
    // [A + 1, A + L - 1)). kFalse, with the numbers left as they were, for a UID that is no note of that
    // model's story (in its main flow or in a cell of one of its tables).
    virtual bool16 GetNoteSpan(const ITextModel* textModel, UID note, int32& anchorIndex,
                               int32& length) const = 0;
};
