#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1583 of a text-edit widget: how the user may edit its text. The stand-in offers the two
// settings a text edit plainly needs.
class IEditBoxAttributes : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1583};

    // The most characters the user may type; 0 for no limit (the start).
    virtual int32 GetMaxNumChars() const = 0;
    virtual void SetMaxNumChars(int32 count) = 0;
    // Whether the user may read but not change the text (false at the start).
    virtual bool16 GetReadOnly() const = 0;
    virtual void SetReadOnly(bool16 readOnly) = 0;
};
