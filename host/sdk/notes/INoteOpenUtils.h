#pragma once

#include "sdk/base/IPMUnknown.h"

class UIDRef;

// How a note that is opened takes the focus: it opens in its own view and that view becomes the active
// one, or it opens without leaving the text.
enum class OpenNoteFocus : int32 { kStayInText = 0, kActivateNote = 1 };
// Where the caret stands in an opened note: where it stood last, or with the note's whole text
// selected.
enum class OpenNoteSelection : int32 { kKeepCaret = 0, kSelectText = 1 };

// Utility 47898: opening notes.
class INoteOpenUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{47898};

    // The user's option: whether a note that is shown (the caret put at its anchor) is also opened.
    virtual bool16 GetOpenNoteWhenShown() const = 0;
    // Opens a note of a story of a document. kFalse for anything that is no note of that story.
    virtual bool16 OpenNote(const UIDRef& document, const UIDRef& story, UID note, OpenNoteFocus focus,
                            OpenNoteSelection selection) const = 0;
};
