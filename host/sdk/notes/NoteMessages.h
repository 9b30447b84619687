#pragma once

#include "sdk/base/IDSpaces.h"

// Changes of notes, broadcast through the subject of the note's story and of its document on the notes
// protocol, which shares its number with INoteData. The changed-by object is the command that made the
// change.
inline constexpr ProtocolID kNotesProtocol{42029};

// A note's text changed.
inline constexpr ChangeID kNoteTextChangedMessage{42114};
// A note's author changed.
inline constexpr ChangeID kNoteAuthorChangedMessage{47950};
// A note's creation or modification time changed.
inline constexpr ChangeID kNoteTimesChangedMessage{47925};
// A note was added.
inline constexpr ChangeID kNoteAddedMessage{42116};
// A note was deleted.
inline constexpr ChangeID kNoteDeletedMessage{42118};
