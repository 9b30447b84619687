#include "runtime/database/Documents.h"

#include "runtime/HostClasses.h"
#include "runtime/database/DataBase.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"

#include <algorithm>

namespace host {

struct Documents::OpenDocument {
    std::unique_ptr<DataBase> dataBase;
    IDocument* document;
};

Documents::Documents() = default;

Documents::~Documents() {
    CloseAll();
}

IDocument* Documents::Open() {
    auto dataBase = std::make_unique<DataBase>();
    InterfacePtr<IDocument> document(
        static_cast<IDocument*>(dataBase->NewObject(kDocumentBoss, IDocument::kDefaultIID)));
    if (!document)
        return nullptr;
    mOpen.push_back({std::move(dataBase), document.get()});
    return document.get();
}

void Documents::Close(const IDocument* document) {
    auto found = std::find_if(mOpen.begin(), mOpen.end(),
                              [&](const OpenDocument& each) { return each.document == document; });
    if (found == mOpen.end())
        return;
    // Out of the list first: what goes with the database does not find the document any more.
    std::unique_ptr<DataBase> dataBase = std::move(found->dataBase);
    mOpen.erase(found);
}

void Documents::CloseAll() {
    while (!mOpen.empty())
        Close(mOpen.back().document);
}

std::vector<IDocument*> Documents::All() const {
    std::vector<IDocument*> all;
    for (const OpenDocument& each : mOpen)
        all.push_back(each.document);
    return all;
}

} // namespace host
