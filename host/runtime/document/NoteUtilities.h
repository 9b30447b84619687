#pragma once

#include "sdk/document/IUserUtils.h"
#include "sdk/notes/INoteOpenUtils.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/selection/IActiveContextUtils.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "sdk/text/IOwnedItemUtils.h"

namespace host {

// The utilities' faces (on kUtilsBoss) that reach the open documents' content. Each answers from the
// host's documents when asked, so the utilities boss holds nothing of a document.

// 650: the objects anchored in a story's main flow.
class OwnedItemUtils : public HostImplementation<IOwnedItemUtils> {
public:
    using HostImplementation::HostImplementation;
    void GetOwnedItems(const ITextModel* textModel, int32 first, int32 last,
                       OwnedItemDataList& items) const override;
};

// 47894: the story filter's test and the notes' spans.
class NoteStoryUtils : public HostImplementation<INoteStoryUtils> {
public:
    using HostImplementation::HostImplementation;
    bool16 IsHiddenStory(const ITextModel* textModel) const override;
    bool16 GetNoteSpan(const ITextModel* textModel, UID note, int32& anchorIndex,
                       int32& length) const override;
};

// 47895: the front document's text selection and the notes' positions.
class TextSelectionUtils : public HostImplementation<ITextSelectionUtils> {
public:
    using HostImplementation::HostImplementation;
    void GetCurrentTextSelection(UIDRef& story, int32& start) const override;
    bool16 FindNotePosition(const UIDRef& story, int32 textIndex, int32& position) const override;
    int32 GetAnchorPosition(const UIDRef& story, int32 anchorIndex) const override;
    void PrepareTextTarget(IPMUnknown* selectionTarget, int32 position, const UIDRef& story) const override;
};

// 47896: the documents' users.
class UserUtils : public HostImplementation<IUserUtils> {
public:
    using HostImplementation::HostImplementation;
    int32 GetUserIndex(const IDataBase* dataBase, const WideString& author) const override;
};

// 47898: the open-note option and opening notes (recorded in Documents::Navigation).
class NoteOpenUtils : public HostImplementation<INoteOpenUtils> {
public:
    using HostImplementation::HostImplementation;
    bool16 GetOpenNoteWhenShown() const override;
    bool16 OpenNote(const UIDRef& document, const UIDRef& story, UID note, OpenNoteFocus focus,
                    OpenNoteSelection selection) const override;
};

// 411: the active context is the front document's selection target.
class ActiveContextUtils : public HostImplementation<IActiveContextUtils> {
public:
    using HostImplementation::HostImplementation;
    IPMUnknown* QueryActiveContextObject(PMIID iid) const override;
    void RestoreActiveContext(IPMUnknown* object, int32 state) const override;
};

} // namespace host
