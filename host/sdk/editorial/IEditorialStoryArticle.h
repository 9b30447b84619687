#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 0x56C11 of the editorial system on a story: the article it is assigned to.
class IEditorialStoryArticle : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x56C11};

    // The UID of the article in the story's database; kInvalidUID when the story is not assigned.
    virtual UID GetArticleUID() const = 0;
};
