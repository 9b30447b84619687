#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/AbstractControlView.h"
#include "sdk/widgets/IControlView.h"

#include <vector>

namespace host {

// The links of a widget tree: each view knows its parent (the host's view base keeps it) and each parent
// its widgets (its panel data, 1543). Views that do not derive from the host's base are not linked: they
// have no parent and are no parent.
class ViewTree {
public:
    // Null for a view that no panel holds.
    static AbstractControlView* ParentOf(const IControlView* view);
    // The same without a cast, for walks up the tree that go often.
    static AbstractControlView* ParentOf(const AbstractControlView* view) { return view->mParent; }
    // The panel data that takes the view in links it to its parent (null: unlinks it).
    static void SetParent(IControlView* view, IControlView* parent);
    // Whether the view and every parent are enabled.
    static bool16 EnableState(const IControlView* view);
    // The nearest parent (not the view) whose boss carries the interface, with a reference added.
    static IPMUnknown* QueryParentFor(const IControlView* view, PMIID iid);
    // The widgets that the view's panel data holds, in order, each with a reference: a copy, so the tree
    // may change while a caller walks it.
    static std::vector<InterfacePtr<IControlView>> ChildrenOf(const IControlView* view);

    // Visits the view and every widget below it: parents first, siblings in order. A view's widgets are
    // taken when its visit has returned, so a widget that a visit adds to the visited view is visited
    // too, one that it adds elsewhere in the part already taken is not.
    template <class Visit> static void ForEach(IControlView* view, Visit&& visit) {
        visit(view);
        for (const InterfacePtr<IControlView>& each : ChildrenOf(view))
            ForEach(each.get(), visit);
    }
};

} // namespace host
