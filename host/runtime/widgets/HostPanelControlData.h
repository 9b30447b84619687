#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanelControlData.h"

#include <vector>

namespace host {

// Holds one reference to each of its widgets and gives them back when its boss goes.
class HostPanelControlData : public HostImplementation<IPanelControlData> {
public:
    using HostImplementation::HostImplementation;
    ~HostPanelControlData() override;

    IControlView* FindWidget(WidgetID id, int32 depth) const override;
    int32 Length() const override;
    IControlView* GetWidget(int32 index) const override;
    void AddWidget(IControlView* widget) override;

private:
    std::vector<IControlView*> mWidgets;
};

} // namespace host
