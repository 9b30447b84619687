#pragma once

#include "runtime/document/DocumentContent.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The content of the open document whose database holds the object; null for any other.
DocumentContent* ContentHolding(const IPMUnknown* object);

// The base of the interfaces of a document's objects: each answers from the document's content, which it
// finds through its database the first time it is asked. An object made outside an open document finds
// none and answers as an empty one.
template <class Interface> class DocumentFace : public HostImplementation<Interface> {
public:
    using HostImplementation<Interface>::HostImplementation;

    DocumentContent* Content() const {
        Resolve();
        return mContent;
    }
    UID OwnUID() const {
        Resolve();
        return mUID;
    }

private:
    void Resolve() const {
        if (mContent)
            return;
        mContent = ContentHolding(this);
        mUID = mContent ? ::GetUID(this) : kInvalidUID;
    }

    mutable DocumentContent* mContent = nullptr;
    mutable UID mUID = kInvalidUID;
};

} // namespace host
