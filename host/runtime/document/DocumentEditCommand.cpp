/*
 * Runs one document edit as a command: SetEdit stores the edit and how to notify, Do applies it to
 * the document's live content and keeps the story it answers, and Broadcast sends the change to
 * that story's subject, then the document's.
 */
#include "runtime/document/DocumentEditCommand.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentEdits.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"

namespace host {

void DocumentEditCommand::SetEdit(Edit edit, EditNotification notification) {
    mEdit = std::move(edit);
    mNotification = notification;
}

void DocumentEditCommand::Do() {
    Host* current = Host::Current();
    DocumentContent* content = current ? current->OpenDocuments().ContentOf(mEdit.document) : nullptr;
    // No current host, no content for the document or no apply function counts as a failed edit.
    mStory = content && mEdit.apply ? mEdit.apply(*content) : kInvalidUID;
    if (mStory == kInvalidUID) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    if (mNotification == EditNotification::kWhileCommandRuns)
        Broadcast(this);
}

void DocumentEditCommand::DoNotify() {
    // kWhileCommandRuns has already broadcast from Do, so it sends nothing here.
    if (mNotification == EditNotification::kAsFinishedCommand)
        Broadcast(this);
    else if (mNotification == EditNotification::kWithoutSender)
        Broadcast(nullptr);
}

void DocumentEditCommand::Broadcast(IPMUnknown* changedBy) const {
    const InterfacePtr<ISubject> story(
        static_cast<ISubject*>(mEdit.document->GetDocDataBase()->Instantiate(mStory, ISubject::kDefaultIID)));
    if (story)
        story->Change(mEdit.change, mEdit.protocol, changedBy);
    const InterfacePtr<ISubject> document(mEdit.document);
    if (document)
        document->Change(mEdit.change, mEdit.protocol, changedBy);
}

} // namespace host
