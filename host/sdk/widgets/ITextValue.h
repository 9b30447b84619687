#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMReal.h"

// Interface 1593 of a text-edit widget: its text read and written as a number. The widget's text data
// (1539) holds the text.
class ITextValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1593};

    // The text as a number; oInvalid (may be null) tells that the text is no number (the answer is then 0).
    virtual PMReal GetTextAsValue(bool16* oInvalid) const = 0;
    // Writes the number as the text (with up to 15 decimals, no trailing zeros) through the text data.
    virtual void SetTextFromValue(PMReal value, bool16 invalidate, bool16 notify) = 0;
    // Writes the text's number back in that form; a text that is no number stays.
    virtual void ReformatText(bool16 invalidate, bool16 notify) = 0;
};
