#pragma once

#include "runtime/document/DocumentDescription.h"

class IDocument;

namespace host {

// How the editing commands notify. As a finished command (the default): DoNotify broadcasts with the
// command as changed-by, in command state 2. The others are for tests: the changes go out from inside
// Do (state 1), or from DoNotify with no changed-by object.
enum class EditNotification { kAsFinishedCommand, kWhileCommandRuns, kWithoutSender };

// The editing commands of a document. Each runs as a host command (class kDocumentEditCmdBoss, through
// CmdUtils::ProcessCommand) and broadcasts its change through the subjects of the story concerned and of
// the document:
//
// | edit | protocol | change |
// |---|---|---|
// | a note's text | 42029 | 42114 |
// | a note's author | 42029 | 47950 |
// | a note's times | 42029 | 47925 |
// | a note added | 42029 | 42116 |
// | a note deleted | 42029 | 42118 |
// | text typed | 514 | 535 |
//
// An edit that cannot be made (no such note or story, an index outside the text) leaves kFailure as the
// global error, changes nothing and notifies nothing; each answers the command's error code.
class DocumentEdits {
public:
    static ErrorCode EditNoteText(IDocument* document, UID note, const std::u32string& text);
    static ErrorCode SetNoteAuthor(IDocument* document, UID note, const std::u32string& author);
    static ErrorCode SetNoteTimes(IDocument* document, UID note, int64 createdMillis, int64 modifiedMillis);
    // The new note's UID goes to *made (when given).
    static ErrorCode AddNote(IDocument* document, UID story, int32 textIndex, const NoteDescription& note,
                             UID* made = nullptr);
    static ErrorCode DeleteNote(IDocument* document, UID note);
    static ErrorCode TypeText(IDocument* document, UID story, int32 textIndex, const std::u32string& text);

    // For every edit from now on, in this process.
    static void SetNotification(EditNotification notification);
    static EditNotification GetNotification();
};

} // namespace host
