#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRGBColor.h"

// Session interface 42015: the colours that tell the users of documents apart, by user index
// (IUserUtils). Index kUnknownUserIndex (0) is a grey; the indexes 1 to GetUserColorCount() - 1 are the
// host's palette.
class IUserColors : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{42015};

    virtual int32 GetUserColorCount() const = 0;
    // The colour of a user index; the grey of kUnknownUserIndex for an index outside the palette.
    virtual PMRGBColor GetUserColor(int32 userIndex) const = 0;
};
