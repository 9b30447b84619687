#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMReal.h"

#include <vector>

// The colour space of red, green and blue components from 0 to 1.
inline constexpr int32 kColorSpaceRGB = 5;

// Interface 7937 of a persistent colour object (the colour of something in a document, reached by its
// UID): its colour space and the components in that space's order.
class IColorData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{7937};

    virtual int32 GetColorSpace() const = 0;
    virtual const std::vector<PMReal>& GetColorComponents() const = 0;
};
