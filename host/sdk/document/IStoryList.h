#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/database/UIDRef.h"

// Interface 568 of a document: its stories, in the document's order. A story answers ITextModel (514)
// and ISubject (281).
class IStoryList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{568};

    virtual int32 GetStoryCount() const = 0;
    // The story at an index from 0; an invalid UIDRef outside [0, GetStoryCount()).
    virtual UIDRef GetNthStoryRef(int32 index) const = 0;
};
