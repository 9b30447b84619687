#pragma once

#include "runtime/document/NoteNavigation.h"

#include <memory>
#include <vector>

class IDataBase;
class IDocument;

namespace host {

class DataBase;
class DocumentContent;
struct DocumentDescription;

// The documents open in the host, in the order they were opened or brought to the front: the last is the
// front document. Each has a database of its own whose first object (UID 1) is the document's boss
// (kDocumentBoss), followed by the objects of its content. They belong to the session: all close when it
// ends or restarts.
//
// Whatever changes the front document (opening, bringing another to the front, closing the front one)
// or the front document's text selection tells the active selection's observers (ActiveSelection); a
// document that closes leaves the list first, so they no longer find it as the front document, and its
// objects go only after they were told.
class Documents {
public:
    Documents();
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    // A new, empty document, not reference-counted (its database holds it); null when the document boss
    // cannot be built.
    IDocument* Open();
    // A new document with the content described; null when the document boss cannot be built. While a
    // document with an editorial section is open, the host reports the editorial plug-in present and
    // loaded with the section's version.
    IDocument* Open(const DocumentDescription& description);
    // The document's database goes, and every object in it. A document that is not open is left alone.
    void Close(const IDocument* document);
    void CloseAll();
    // Makes an open document the front document.
    void BringToFront(const IDocument* document);
    std::vector<IDocument*> All() const;
    // The document opened or brought to the front last; null when none is open.
    IDocument* Front() const;

    // The content of an open document (by the document or by its database); null for anything else.
    DocumentContent* ContentOf(const IDocument* document) const;
    DocumentContent* ContentOf(const IDataBase* dataBase) const;
    IDocument* DocumentOf(const IDataBase* dataBase) const;
    // The editorial section of the front-most open document that has one; null when none has.
    const DocumentContent* FrontEditorialContent() const;

    // Selects [start, end) of a story of an open document (clipped to its text); the active selection's
    // observers hear it when the document is the front document. False for a story that is not there.
    bool SelectText(const IDocument* document, UID story, int32 start, int32 end);

    // The open-note option and the records of the note services.
    NoteNavigation& Navigation() { return mNavigation; }

private:
    struct OpenDocument;
    IDocument* Add(const DocumentDescription& description);
    void ReportEditorialPlugIn();

    std::vector<OpenDocument> mOpen;
    NoteNavigation mNavigation;
    // Whether the record of the editorial plug-in in the plug-in list was made for an open document.
    bool mEditorialRecordMade = false;
};

} // namespace host
