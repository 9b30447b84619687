#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 514 of a story: its text. A text index counts Unicode characters (code points) from 0.
//
// The story's main flow comes first; the texts of the cells of its tables follow it, one thread after
// another, so every character that belongs to the story has an index in this one model. Inline objects
// (notes, tables) stand in the text as one character each at their anchor index; a note's own text
// follows its anchor and ends with a closing character (TextChar::IsK2SpecificChar reports both).
class ITextModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{514};

    // Every character of the story: the main flow and the cell threads after it.
    virtual int32 TotalLength() const = 0;
    // The character at the index, or 0 outside [0, TotalLength()).
    virtual char32_t GetChar(int32 index) const = 0;
};
