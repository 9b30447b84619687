#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ITriStateControlData.h"

namespace host {

// A state outside 0..2 is stored as it is given; it broadcasts no message.
class HostTriStateControlData : public HostImplementation<ITriStateControlData> {
public:
    using HostImplementation::HostImplementation;

    void SetState(int32 state, bool16 invalidate, bool16 notify) override;
    int32 GetState() const override;
    bool16 IsSelected() const override;

private:
    int32 mState = kUnselected;
};

} // namespace host
