#pragma once

class IControlView;

// Paints the view where its box lies, at once: the host's ForceRedraw of a region made of the view's
// bounding box, deleted again on every path.
void RedrawViewNow(IControlView* iViewP);
