#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IDialog.h"

namespace host {

// The dialog face of a dialog's panel boss; reports to the current host's dialog list.
class HostDialog : public HostImplementation<IDialog> {
public:
    using HostImplementation::HostImplementation;

    void Open(IPMUnknown* parent, bool16 selectFirst) override;
    void Close() override;
    bool16 IsOpen() const override;
    int32 WaitForDialog(bool16 modalLoop) override;

private:
    bool mOpen = false;
};

} // namespace host
