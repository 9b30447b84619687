/*
 * Open documents live in a vector whose last entry is the front document; each entry owns its
 * database and content and points at the document boss that the database holds. Open builds
 * through Add, then reports the editorial plug-in and tells the active selection's observers.
 * Close, BringToFront and SelectText tell the observers only when the front document or its
 * selection changes. ReportEditorialPlugIn keeps a plug-in record that matches the front-most
 * editorial document, and erases only a record it made itself.
 */
#include "runtime/database/Documents.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/database/DataBase.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/selection/ActiveSelection.h"
#include "runtime/session/PlugInRecords.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"
#include "sdk/editorial/EditorialIDs.h"

#include <algorithm>

namespace host {

struct Documents::OpenDocument {
    std::unique_ptr<DataBase> dataBase;
    // Holds no reference of its own; the database's reference keeps the document alive.
    IDocument* document;
    // Declared after the database, so it goes first: nothing of the content is asked while the objects go.
    std::unique_ptr<DocumentContent> content;
};

Documents::Documents() = default;

Documents::~Documents() {
    CloseAll();
}

IDocument* Documents::Open() {
    return Open(DocumentDescription{});
}

IDocument* Documents::Open(const DocumentDescription& description) {
    IDocument* document = Add(description);
    if (document) {
        ReportEditorialPlugIn();
        ActiveSelection::Changed();
    }
    return document;
}

IDocument* Documents::Add(const DocumentDescription& description) {
    auto dataBase = std::make_unique<DataBase>();
    // The document boss is the database's first object. The InterfacePtr releases its reference on
    // return, so only the database's reference remains.
    InterfacePtr<IDocument> document(
        static_cast<IDocument*>(dataBase->NewObject(kDocumentBoss, IDocument::kDefaultIID)));
    if (!document)
        return nullptr;
    DataBase& held = *dataBase;
    // The entry is listed, with null content, before the content is built, so DocumentOf finds the
    // document by its database meanwhile.
    mOpen.push_back({std::move(dataBase), document.get(), nullptr});
    try {
        mOpen.back().content = std::make_unique<DocumentContent>(held, description);
    } catch (...) {
        // When the content cannot be built, the entry goes, and with it the database and document;
        // the exception then reaches the caller.
        mOpen.pop_back();
        throw;
    }
    return document.get();
}

void Documents::Close(const IDocument* document) {
    auto found = std::find_if(mOpen.begin(), mOpen.end(),
                              [&](const OpenDocument& each) { return each.document == document; });
    if (found == mOpen.end())
        return;
    // Whether the closing document is the front one is taken before the erase invalidates the
    // iterator.
    const bool wasFront = std::next(found) == mOpen.end();
    // Out of the list first: what goes with the database does not find the document any more, and the
    // observers of the active selection see the new front document while the old one is still there.
    OpenDocument closing = std::move(*found);
    mOpen.erase(found);
    ReportEditorialPlugIn();
    if (wasFront)
        ActiveSelection::Changed();
    // The document's objects go only now, after the editorial report and the observers.
    closing.dataBase.reset();
}

void Documents::CloseAll() {
    // Closing from the back makes each closed document the front one, so observers hear each
    // close: three open documents give three notifications.
    while (!mOpen.empty())
        Close(mOpen.back().document);
}

void Documents::BringToFront(const IDocument* document) {
    auto found = std::find_if(mOpen.begin(), mOpen.end(),
                              [&](const OpenDocument& each) { return each.document == document; });
    // A document that is not open, or is already in front, changes nothing and notifies no one.
    if (found == mOpen.end() || std::next(found) == mOpen.end())
        return;
    // Moves the found entry to the back and keeps the order of the rest: bringing A of A, B, C to
    // the front gives B, C, A.
    std::rotate(found, std::next(found), mOpen.end());
    ReportEditorialPlugIn();
    ActiveSelection::Changed();
}

std::vector<IDocument*> Documents::All() const {
    std::vector<IDocument*> all;
    for (const OpenDocument& each : mOpen)
        all.push_back(each.document);
    return all;
}

IDocument* Documents::Front() const {
    return mOpen.empty() ? nullptr : mOpen.back().document;
}

DocumentContent* Documents::ContentOf(const IDocument* document) const {
    for (const OpenDocument& each : mOpen) {
        if (each.document == document)
            return each.content.get();
    }
    return nullptr;
}

DocumentContent* Documents::ContentOf(const IDataBase* dataBase) const {
    for (const OpenDocument& each : mOpen) {
        if (each.dataBase.get() == dataBase)
            return each.content.get();
    }
    return nullptr;
}

IDocument* Documents::DocumentOf(const IDataBase* dataBase) const {
    for (const OpenDocument& each : mOpen) {
        if (each.dataBase.get() == dataBase)
            return each.document;
    }
    return nullptr;
}

const DocumentContent* Documents::FrontEditorialContent() const {
    // Searches from the back, so a nearer-front document wins over earlier ones.
    for (auto each = mOpen.rbegin(); each != mOpen.rend(); ++each) {
        if (each->content && each->content->Editorial())
            return each->content.get();
    }
    return nullptr;
}

bool Documents::SelectText(const IDocument* document, UID story, int32 start, int32 end) {
    DocumentContent* content = ContentOf(document);
    if (!content || !content->Select(story, start, end))
        return false;
    // A selection in a document behind the front one is not heard by the observers.
    if (document == Front())
        ActiveSelection::Changed();
    return true;
}

void Documents::ReportEditorialPlugIn() {
    Host* current = Host::Current();
    if (!current)
        return;
    const DocumentContent* editorial = FrontEditorialContent();
    if (editorial) {
        // Presence is taken before Present, so a record that existed before is never erased by
        // this code later.
        const bool present = current->PlugIns().Find(kEditorialPlugInID) != nullptr;
        PlugInRecord& record = current->PlugIns().Present(kEditorialPlugInID);
        // The flag stays set across repeated reports while editorial content remains open.
        mEditorialRecordMade = mEditorialRecordMade || !present;
        record.loaded = true;
        record.name = u"Editorial System";
        // The version follows whichever editorial document is front-most at each report.
        record.version = editorial->Editorial()->version;
    } else if (mEditorialRecordMade) {
        current->PlugIns().All().erase(kEditorialPlugInID);
        mEditorialRecordMade = false;
    }
}

} // namespace host
