/*
 * Stores an edit box's maximum character count and read-only flag, starting at 0 and off. The
 * setters store the values as given, with read-only turned into kTrue or kFalse; nothing here
 * enforces the limit.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IEditBoxAttributes.h"

namespace host {

class HostEditBoxAttributes : public HostImplementation<IEditBoxAttributes> {
public:
    using HostImplementation::HostImplementation;

    int32 GetMaxNumChars() const override { return mMaxNumChars; }
    void SetMaxNumChars(int32 count) override { mMaxNumChars = count; }
    bool16 GetReadOnly() const override { return mReadOnly; }
    void SetReadOnly(bool16 readOnly) override { mReadOnly = readOnly ? kTrue : kFalse; }

private:
    int32 mMaxNumChars = 0;
    bool16 mReadOnly = kFalse;
};

} // namespace host
