#pragma once

#include "sdk/base/IPMUnknown.h"

class IDataBase;
class WideString;

// Index of an author who is no user of the document, and of any author of a database that is no open
// document's: the session's user colours (IUserColors) give it a grey.
inline constexpr int32 kUnknownUserIndex = 0;

// Utility 47896: the users of a document.
class IUserUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{47896};

    // The user index of an author in a document's database: the entry of the session's user colours that
    // the document gave its user of exactly that name (case counts); kUnknownUserIndex for anyone else.
    virtual int32 GetUserIndex(const IDataBase* dataBase, const WideString& author) const = 0;
};
