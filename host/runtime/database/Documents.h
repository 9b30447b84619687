#pragma once

#include <memory>
#include <vector>

class IDocument;

namespace host {

class DataBase;

// The documents open in the host, in the order they were opened. Each has a database of its own whose
// first object (UID 1) is the document's boss (kDocumentBoss). They belong to the session: all close when
// it ends or restarts.
class Documents {
public:
    Documents();
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    // A new, empty document, not reference-counted (its database holds it); null when the document boss
    // cannot be built.
    IDocument* Open();
    // The document's database goes, and every object in it. A document that is not open is left alone.
    void Close(const IDocument* document);
    void CloseAll();
    std::vector<IDocument*> All() const;

private:
    struct OpenDocument;
    std::vector<OpenDocument> mOpen;
};

} // namespace host
