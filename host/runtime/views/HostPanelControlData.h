#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanelControlData.h"

#include <vector>

namespace host {

// Holds one reference to each of its widgets, whose parent is its boss's view, and gives them back (no
// longer linked to that parent) when its boss goes.
class HostPanelControlData : public HostImplementation<IPanelControlData> {
public:
    using HostImplementation::HostImplementation;
    ~HostPanelControlData() override;

    IControlView* FindWidget(WidgetID id, int32 depth) const override;
    int32 Length() const override;
    IControlView* GetWidget(int32 index) const override;
    void AddWidget(IControlView* widget, int32 position = -1, bool16 invalidate = kTrue) override;
    void MoveWidget(IControlView* widget, int32 position, bool16 invalidate) override;

private:
    std::vector<IControlView*> mWidgets;
    // The parent its widgets were linked to; compared only, as the boss's view may go first.
    const IControlView* mParentView = nullptr;
};

} // namespace host
