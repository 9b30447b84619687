/*
 * Holds three plain attribute values of a static text, starting as false, 0 and true, with no
 * invalidation or broadcast when they change.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IStaticTextAttributes.h"

namespace host {

class HostStaticTextAttributes : public HostImplementation<IStaticTextAttributes> {
public:
    using HostImplementation::HostImplementation;

    bool16 GetFirstValue() const override { return mFirst; }
    // Any non-zero flag is stored as kTrue, so a getter only ever returns kTrue or kFalse.
    void SetFirstValue(bool16 value) override { mFirst = value ? kTrue : kFalse; }
    int32 GetSecondValue() const override { return mSecond; }
    void SetSecondValue(int32 value) override { mSecond = value; }
    bool16 GetThirdValue() const override { return mThird; }
    void SetThirdValue(bool16 value) override { mThird = value ? kTrue : kFalse; }

private:
    bool16 mFirst = kFalse;
    int32 mSecond = 0;
    bool16 mThird = kTrue;
};

} // namespace host
