/*
 * Turns each document edit into a DocumentEditCommand. Run makes the command, hands it a function
 * that applies the edit to the content and answers the changed story, then processes it. The
 * notification mode is one process-wide value, copied into each command as Run makes it.
 */
#include "runtime/document/DocumentEdits.h"

#include "runtime/document/DocumentClasses.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentEditCommand.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/notes/NoteMessages.h"
#include "sdk/text/TextMessages.h"

namespace host {

namespace {

EditNotification& Notification() {
    // A function-local static, so the mode is shared by every edit in the process.
    static EditNotification notification = EditNotification::kAsFinishedCommand;
    return notification;
}

ErrorCode Run(IDocument* document, ProtocolID protocol, ChangeID change,
              std::function<UID(DocumentContent&)> apply) {
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDocumentEditCmdBoss));
    auto* edit = dynamic_cast<DocumentEditCommand*>(command.get());
    // When the boss does not make a DocumentEditCommand, nothing is processed and kFailure is
    // answered directly.
    if (!edit)
        return kFailure;
    edit->SetEdit({document, std::move(apply), protocol, change}, Notification());
    return CmdUtils::ProcessCommand(command.get());
}

// The story of a note that the edit changed; kInvalidUID when it could not.
UID StoryOfNote(const DocumentContent& content, UID note, bool changed) {
    const NoteContent* found = content.Note(note);
    // Called after the edit, so it works only for edits that leave the note in the content.
    return changed && found ? found->story : kInvalidUID;
}

} // namespace

ErrorCode DocumentEdits::EditNoteText(IDocument* document, UID note, const std::u32string& text) {
    // Each lambda captures by value, so the command holds its own copy of the text, UIDs and
    // times.
    return Run(document, kNotesProtocol, kNoteTextChangedMessage, [=](DocumentContent& content) {
        return StoryOfNote(content, note, content.SetNoteText(note, text));
    });
}

ErrorCode DocumentEdits::SetNoteAuthor(IDocument* document, UID note, const std::u32string& author) {
    return Run(document, kNotesProtocol, kNoteAuthorChangedMessage, [=](DocumentContent& content) {
        return StoryOfNote(content, note, content.SetNoteAuthor(note, author));
    });
}

ErrorCode DocumentEdits::SetNoteTimes(IDocument* document, UID note, int64 createdMillis,
                                      int64 modifiedMillis) {
    return Run(document, kNotesProtocol, kNoteTimesChangedMessage, [=](DocumentContent& content) {
        return StoryOfNote(content, note, content.SetNoteTimes(note, createdMillis, modifiedMillis));
    });
}

ErrorCode DocumentEdits::AddNote(IDocument* document, UID story, int32 textIndex, const NoteDescription& note,
                                 UID* made) {
    return Run(document, kNotesProtocol, kNoteAddedMessage, [=](DocumentContent& content) {
        const UID added = content.AddNote(story, textIndex, note);
        // *made also gets kInvalidUID when the note could not be added.
        if (made)
            *made = added;
        return added == kInvalidUID ? kInvalidUID : story;
    });
}

ErrorCode DocumentEdits::DeleteNote(IDocument* document, UID note) {
    return Run(document, kNotesProtocol, kNoteDeletedMessage, [=](DocumentContent& content) {
        // The story is read before the deletion, because afterwards the note is no longer in the
        // content.
        const UID story = StoryOfNote(content, note, true);
        return story != kInvalidUID && content.DeleteNote(note) ? story : kInvalidUID;
    });
}

ErrorCode DocumentEdits::TypeText(IDocument* document, UID story, int32 textIndex,
                                  const std::u32string& text) {
    return Run(document, kTextProtocol, kTextInsertedMessage, [=](DocumentContent& content) {
        return content.InsertText(story, textIndex, text) ? story : kInvalidUID;
    });
}

void DocumentEdits::SetNotification(EditNotification notification) {
    // Commands already made keep the mode they were given.
    Notification() = notification;
}

EditNotification DocumentEdits::GetNotification() {
    return Notification();
}

} // namespace host
