#pragma once

#include "sdk/base/IPMUnknown.h"

class ITextModel;

// Interface 625 of a note: where its text lies. A note's text is part of its story's text model, right
// after the note's anchor character.
class INoteText : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{625};

    // The text model of the note's story, with a reference added.
    virtual ITextModel* QueryTextModel() const = 0;
    // The index of the note's first character in that model and the number of its characters.
    virtual int32 GetTextStart() const = 0;
    virtual int32 GetTextLength() const = 0;
};
