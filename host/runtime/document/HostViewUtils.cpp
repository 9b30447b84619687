/*
 * Finds the current host's front document and maps screen points into a view's content
 * coordinates.
 */
#include "runtime/document/HostViewUtils.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/widgets/IControlView.h"

namespace host {

IDocument* HostViewUtils::GetFrontDocument() const {
    Host* current = Host::Current();
    if (!current)
        return nullptr;
    const std::vector<IDocument*> open = current->OpenDocuments().All();
    return open.empty() ? nullptr : open.back();
}

PMPoint HostViewUtils::ScreenToContent(const PMPoint& screenPoint, const IControlView* view) const {
    const Window* window = WindowOf(view);
    // A view with no window is treated as sitting at the screen origin, so the point is not
    // shifted before the view's own transform is applied.
    PMPoint point = screenPoint - (window ? window->ScreenOrigin() : PMPoint());
    view->WindowToContentTransform(&point);
    return point;
}

} // namespace host
