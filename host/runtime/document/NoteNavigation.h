#pragma once

#include "sdk/database/UIDRef.h"
#include "sdk/notes/INoteOpenUtils.h"
#include "sdk/selection/ITextRangeSelection.h"

#include <vector>

namespace host {

struct OpenedNote {
    UIDRef document;
    UIDRef story;
    UID note = kInvalidUID;
    OpenNoteFocus focus = OpenNoteFocus::kStayInText;
    OpenNoteSelection selection = OpenNoteSelection::kKeepCaret;
};

struct PreparedTextTarget {
    int32 position = 0;
    UIDRef story;
};

struct SelectedTextRange {
    // The interface of the selection target that was called (41629 or 119567).
    PMIID through;
    UIDRef story;
    RangeData range{0, 0, RangeData::Lean::kLeanBackward};
    SelectionScroll scroll = SelectionScroll::kLeaveView;
    SelectionMerge merge = SelectionMerge::kReplace;
};

// The user's option of the note services and what was done through them, so that tests and the demo
// host see which notes were opened and how the text selection was reached.
struct NoteNavigation {
    // What the open-note option answers (INoteOpenUtils::GetOpenNoteWhenShown).
    bool openNoteWhenShown = false;
    // What the active context's object reports (IActiveContextState::GetState).
    int32 activeContextState = 0;

    std::vector<OpenedNote> opened;
    std::vector<PreparedTextTarget> prepared;
    std::vector<SelectedTextRange> selected;
    // The states given to IActiveContextUtils::RestoreActiveContext, in order.
    std::vector<int32> restoredContextStates;
};

} // namespace host
