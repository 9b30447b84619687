/*
 * Opens the stored document description through the host's document list and prints a one-line
 * summary: the story and note counts come from the opened content, the user count from the
 * description itself, and the editorial section is mentioned only when the content has one.
 */
#include "OpenDocumentStep.h"

#include "DemoContext.h"

#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "sdk/document/IDocument.h"

#include <stdexcept>

void OpenDocumentStep::Run(DemoContext& context) {
    host::Documents& documents = context.host.OpenDocuments();
    IDocument* document = documents.Open(mDocument);
    if (!document)
        throw std::runtime_error("the host could not open " + mPath);
    const host::DocumentContent& content = *documents.ContentOf(document);
    context.out << "opened " << mPath << " as the front document: " << content.Stories().size()
                << " stories, " << content.NoteCount() << " notes, " << mDocument.users.size() << " users"
                << (content.Editorial() ? ", with the editorial section" : "") << '\n';
}
