#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 0x56C0E of the editorial system on an article: the UID under which rows and cells name it.
// The article's object also answers IColorData (7937), its colour.
class IEditorialArticleID : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x56C0E};

    virtual UID GetArticleUID() const = 0;
};
