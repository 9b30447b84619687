/*
 * A text style value held as a single integer, starting at 0, with no notification when it
 * changes.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ITextStyleValue.h"

namespace host {

class HostTextStyleValue : public HostImplementation<ITextStyleValue> {
public:
    using HostImplementation::HostImplementation;

    int32 GetValue() const override { return mValue; }
    void SetValue(const int32& value) override { mValue = value; }

private:
    int32 mValue = 0;
};

} // namespace host
