#pragma once

#include "sdk/command/Command.h"

#include <functional>

class IDocument;

namespace host {

class DocumentContent;
enum class EditNotification;

// The command that DocumentEdits runs: Do makes the edit on the document's content; the change goes to
// the story's and the document's subjects as DocumentEdits::SetNotification says.
class DocumentEditCommand : public Command {
public:
    using Command::Command;

    struct Edit {
        IDocument* document = nullptr;
        // Answers the story concerned, or kInvalidUID when the edit could not be made.
        std::function<UID(DocumentContent&)> apply;
        ProtocolID protocol;
        ChangeID change;
    };
    void SetEdit(Edit edit, EditNotification notification);

protected:
    void Do() override;
    void DoNotify() override;

private:
    void Broadcast(IPMUnknown* changedBy) const;

    Edit mEdit;
    EditNotification mNotification{};
    UID mStory = kInvalidUID;
};

} // namespace host
