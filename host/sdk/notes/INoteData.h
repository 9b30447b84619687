#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/WideString.h"
#include "sdk/time/GlobalTime.h"

// Interface 42029 of a note (an object anchored inline in a story's text or in a table cell's text):
// who wrote it and when. Its text is INoteText.
class INoteData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{42029};

    virtual WideString GetAuthor() const = 0;
    virtual GlobalTime GetCreationTime() const = 0;
    virtual GlobalTime GetModificationTime() const = 0;
};
