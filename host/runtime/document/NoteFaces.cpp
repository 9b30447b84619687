/*
 * Gives a note's author, times and text span by looking up the note through the face's own UID on
 * every call. Each getter falls back to an empty value, a default time or 0 when the face has no
 * content or its note is not found.
 */
#include "runtime/document/NoteFaces.h"

#include "runtime/document/DocumentTimes.h"
#include "sdk/database/IDataBase.h"
#include "sdk/text/ITextModel.h"

namespace host {

const NoteContent* NoteData::Note() const {
    return Content() ? Content()->Note(OwnUID()) : nullptr;
}

WideString NoteData::GetAuthor() const {
    const NoteContent* note = Note();
    return note ? WideString(note->author) : WideString();
}

GlobalTime NoteData::GetCreationTime() const {
    const NoteContent* note = Note();
    return note ? GlobalTimeFromMillis(note->createdMillis) : GlobalTime();
}

GlobalTime NoteData::GetModificationTime() const {
    const NoteContent* note = Note();
    return note ? GlobalTimeFromMillis(note->modifiedMillis) : GlobalTime();
}

const NoteContent* NoteText::Note() const {
    return Content() ? Content()->Note(OwnUID()) : nullptr;
}

ITextModel* NoteText::QueryTextModel() const {
    const NoteContent* note = Note();
    IDataBase* dataBase = GetDataBase(this);
    // A text model is returned only when both the note and the face's database are found;
    // otherwise the result is null.
    return note && dataBase
               ? static_cast<ITextModel*>(dataBase->Instantiate(note->story, ITextModel::kDefaultIID))
               : nullptr;
}

int32 NoteText::GetTextStart() const {
    const NoteContent* note = Note();
    // The text begins just after the anchor character, so anchor 10 gives start 11; with no note
    // the start is 0.
    return note ? note->anchor + 1 : 0;
}

int32 NoteText::GetTextLength() const {
    const NoteContent* note = Note();
    return note ? note->textLength : 0;
}

} // namespace host
