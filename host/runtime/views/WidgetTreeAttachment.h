#pragma once

class IControlView;

namespace host {

// What the host does when a panel or dialog opens: shows its view, calls DoAutoAttach on every widget of
// its tree (parents first, siblings in order) and then its observer's (282) AutoAttach, so the observer
// finds its widgets attached.
void AttachWidgetTree(IControlView* root);
// And when it closes, the other way round: the observer's AutoDetach, DoAutoDetach on every widget (parents
// first), then the view is hidden.
void DetachWidgetTree(IControlView* root);

} // namespace host
