/*
 * Stores an edit value's minimum, maximum and range-check flag, all starting at zero or off. The
 * setters store the values as given, with no check that the minimum is at most the maximum; the
 * range-check flag is turned into kTrue or kFalse.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IEditValueData.h"

namespace host {

class HostEditValueData : public HostImplementation<IEditValueData> {
public:
    using HostImplementation::HostImplementation;

    PMReal GetMinimum() const override { return mMinimum; }
    void SetMinimum(PMReal minimum) override { mMinimum = minimum; }
    PMReal GetMaximum() const override { return mMaximum; }
    void SetMaximum(PMReal maximum) override { mMaximum = maximum; }
    bool16 IsRangeChecked() const override { return mRangeChecked; }
    void SetRangeChecked(const bool16& checked) override { mRangeChecked = checked ? kTrue : kFalse; }

private:
    PMReal mMinimum = 0.0;
    PMReal mMaximum = 0.0;
    bool16 mRangeChecked = kFalse;
};

} // namespace host
