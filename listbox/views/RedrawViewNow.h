#pragma once

class IControlView;
class PMRect;

// Paints the view where its box lies, at once: the host's ForceRedraw of a region made of the view's
// bounding box, deleted again on every path.
void RedrawViewNow(IControlView* iViewP);
// The same for a rectangle in the view's content coordinates.
void RedrawViewAreaNow(IControlView* iViewP, const PMRect& iContentRect);
