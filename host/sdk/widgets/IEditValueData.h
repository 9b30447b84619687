#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMReal.h"

// Interface 1592 of a text-edit widget that takes a number: the range of numbers it accepts. The stand-in
// offers the range and whether it is checked.
class IEditValueData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1592};

    // The smallest and largest number accepted (0 and 0 at the start).
    virtual PMReal GetMinimum() const = 0;
    virtual void SetMinimum(PMReal minimum) = 0;
    virtual PMReal GetMaximum() const = 0;
    virtual void SetMaximum(PMReal maximum) = 0;
    // Whether a number outside the range is refused (false at the start).
    virtual bool16 IsRangeChecked() const = 0;
    virtual void SetRangeChecked(const bool16& checked) = 0;
};
