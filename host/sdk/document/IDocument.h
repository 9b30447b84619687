#pragma once

#include "sdk/base/IPMUnknown.h"

class IDataBase;

// A document of the host. Its boss is the first object of the document's own database and carries a
// subject (281) through which changes of the document are broadcast.
class IDocument : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{30};

    // The document's database, not reference-counted.
    virtual IDataBase* GetDocDataBase() const = 0;
};
