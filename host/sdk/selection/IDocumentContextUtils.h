#pragma once

#include "sdk/base/IPMUnknown.h"

class IDataBase;

// Utility 91170: the context in which a document's database is shown and edited.
class IDocumentContextUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{91170};

    // The context of an open document's database, with a reference added; null for any other database.
    virtual IPMUnknown* QueryDocumentContext(const IDataBase* dataBase) const = 0;
};
