#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IDropDownListController.h"

namespace host {

// The entries are the string list (1591) of the same boss; without one there is no entry to select.
class HostDropDownListController : public HostImplementation<IDropDownListController> {
public:
    using HostImplementation::HostImplementation;

    void Select(int32 index, bool16 invalidate, bool16 notify) override;
    int32 GetSelected() const override;

    // The string list's entries moved: an entry was added at the index (+1) or removed there (-1).
    void EntriesMoved(int32 index, int32 delta);

private:
    int32 mSelected = kNoSelection;
};

} // namespace host
