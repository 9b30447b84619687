/*
 * Answers a widget's parent queries from the view tree, starting at the control view of the same
 * boss.
 */
#include "runtime/views/HostWidgetParent.h"

#include "runtime/windows/ViewTree.h"

namespace host {

IPMUnknown* HostWidgetParent::GetParent() const {
    const InterfacePtr<IControlView> view(this);
    const InterfacePtr<IPMUnknown> parent(ViewTree::ParentOf(view.get()), IID_IUNKNOWN);
    return parent.get();
}

IPMUnknown* HostWidgetParent::QueryParentFor(PMIID iid) const {
    const InterfacePtr<IControlView> view(this);
    // A boss without a control view has no parent to query, so the result is null.
    return view ? ViewTree::QueryParentFor(view.get(), iid) : nullptr;
}

} // namespace host
