#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"

// Interface 0x56C06 of the editorial system on stories and on articles. Its operations come in two
// forms, of the system's older and newer configurations, which answer alike.
class IEditorialObject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x56C06};

    // Of a story: whether it is assigned to an article (older and newer form). Of an article: kFalse.
    virtual bool16 IsAssigned() const = 0;
    virtual bool16 IsAssignedToArticle() const = 0;
    // Of an article: its name (older form: untranslatable PMString; newer: WideString). Of a story:
    // empty.
    virtual PMString GetName() const = 0;
    virtual WideString GetArticleName() const = 0;
};
