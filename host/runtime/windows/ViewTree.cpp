/*
 * Links and walks the widget tree: a view's parent comes from the host's view base and its widgets
 * from its panel data, so every walk up stops at a view of another base, which has no parent.
 */
#include "runtime/windows/ViewTree.h"

#include "sdk/widgets/AbstractControlView.h"
#include "sdk/widgets/IPanelControlData.h"

namespace host {

AbstractControlView* ViewTree::ParentOf(const IControlView* view) {
    const auto* hosted = dynamic_cast<const AbstractControlView*>(view);
    return hosted ? ParentOf(hosted) : nullptr;
}

void ViewTree::SetParent(IControlView* view, IControlView* parent) {
    // A parent of another base is stored as null, so the view ends up unlinked rather than linked
    // to it.
    if (auto* hosted = dynamic_cast<AbstractControlView*>(view))
        hosted->mParent = dynamic_cast<AbstractControlView*>(parent);
}

bool16 ViewTree::EnableState(const IControlView* view) {
    for (; view; view = ParentOf(view)) {
        if (!view->IsEnabled())
            return kFalse;
    }
    return kTrue;
}

IPMUnknown* ViewTree::QueryParentFor(const IControlView* view, PMIID iid) {
    // The walk starts at the parent, so the view's own boss is never asked.
    for (const IControlView* parent = ParentOf(view); parent; parent = ParentOf(parent)) {
        if (IPMUnknown* found = parent->QueryInterface(iid))
            return found;
    }
    return nullptr;
}

std::vector<InterfacePtr<IControlView>> ViewTree::ChildrenOf(const IControlView* view) {
    std::vector<InterfacePtr<IControlView>> children;
    const InterfacePtr<IPanelControlData> panel(view);
    for (int32 i = 0; panel && i < panel->Length(); ++i) {
        IControlView* child = panel->GetWidget(i);
        // The reference added here is the one the returned entry holds, which keeps each widget
        // alive while the caller walks the copy.
        child->AddRef();
        children.emplace_back(child);
    }
    return children;
}

} // namespace host
