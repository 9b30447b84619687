#pragma once

#include "runtime/document/DocumentFace.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteText.h"

namespace host {

// A note's author and times (42029); the times to the whole second.
class NoteData : public DocumentFace<INoteData> {
public:
    using DocumentFace::DocumentFace;

    WideString GetAuthor() const override;
    GlobalTime GetCreationTime() const override;
    GlobalTime GetModificationTime() const override;

private:
    const NoteContent* Note() const;
};

// Where a note's text lies in its story (625).
class NoteText : public DocumentFace<INoteText> {
public:
    using DocumentFace::DocumentFace;

    ITextModel* QueryTextModel() const override;
    int32 GetTextStart() const override;
    int32 GetTextLength() const override;

private:
    const NoteContent* Note() const;
};

} // namespace host
