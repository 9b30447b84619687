/*
 * Keeps an ordered list of child widgets, adds a reference to each, and makes the boss's view
 * their parent in the view tree. FindWidget searches depth-first into nested panels down to a
 * given depth. The destructor releases the widgets in reverse order and unlinks only those still
 * parented to the recorded view.
 */
#include "runtime/views/HostPanelControlData.h"

#include "runtime/windows/ViewTree.h"

#include <algorithm>

namespace host {

HostPanelControlData::~HostPanelControlData() {
    for (auto each = mWidgets.rbegin(); each != mWidgets.rend(); ++each) {
        if (ViewTree::ParentOf(*each) == mParentView)
            ViewTree::SetParent(*each, nullptr);
        (*each)->Release();
    }
}

IControlView* HostPanelControlData::FindWidget(WidgetID id, int32 depth) const {
    // A depth of 1 searches only this panel's own widgets, 2 also the widgets of the panels they
    // hold, and so on.
    if (depth < 1)
        return nullptr;
    // A widget's own ID is checked before its nested panel, and an earlier widget's subtree is
    // searched before later widgets.
    for (IControlView* each : mWidgets) {
        if (each->GetWidgetID() == id)
            return each;
        const InterfacePtr<IPanelControlData> inner(each);
        if (IControlView* found = inner ? inner->FindWidget(id, depth - 1) : nullptr)
            return found;
    }
    return nullptr;
}

int32 HostPanelControlData::Length() const {
    return static_cast<int32>(mWidgets.size());
}

IControlView* HostPanelControlData::GetWidget(int32 index) const {
    return index >= 0 && index < Length() ? mWidgets[static_cast<std::size_t>(index)] : nullptr;
}

void HostPanelControlData::AddWidget(IControlView* widget, int32 position, bool16 invalidate) {
    if (!widget)
        return;
    widget->AddRef();
    // Out-of-range positions, including the default -1, append the widget.
    const bool inside = position >= 0 && position < Length();
    mWidgets.insert(inside ? mWidgets.begin() + position : mWidgets.end(), widget);
    const InterfacePtr<IControlView> parent(this);
    // Recorded so the destructor can tell which widgets are still linked to this parent.
    mParentView = parent.get();
    ViewTree::SetParent(widget, parent.get());
    if (invalidate)
        widget->Invalidate();
}

void HostPanelControlData::MoveWidget(IControlView* widget, int32 position, bool16 invalidate) {
    // Widgets not in the list are ignored. The position applies after removal: with [A,B,C],
    // moving A to 2 gives [B,C,A], and moving it to 1 gives [B,A,C].
    auto held = std::find(mWidgets.begin(), mWidgets.end(), widget);
    if (!widget || held == mWidgets.end())
        return;
    mWidgets.erase(held);
    const bool inside = position >= 0 && position < Length();
    mWidgets.insert(inside ? mWidgets.begin() + position : mWidgets.end(), widget);
    if (invalidate)
        widget->Invalidate();
}

} // namespace host
