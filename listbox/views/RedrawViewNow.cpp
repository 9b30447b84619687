/*
 * Forces an immediate repaint of a control view, whole or in part. It builds a rectangle region in
 * window coordinates and hands it to the view's ForceRedraw.
 */
#include "listbox/views/RedrawViewNow.h"

#include "sdk/widgets/IControlView.h"
#include "win/WinRegions.h"

namespace {

// Owns one GDI region for a scope and deletes it in the destructor, also when ForceRedraw throws.
// Copying is disabled so the handle is deleted once.
class RectRegion {
public:
    explicit RectRegion(const SysRect& iRect)
        : mRegion(CreateRectRgn(iRect.left, iRect.top, iRect.right, iRect.bottom)) {}
    ~RectRegion() { DeleteObject(mRegion); }
    RectRegion(const RectRegion&) = delete;
    RectRegion& operator=(const RectRegion&) = delete;

    HRGN Get() const { return mRegion; }

private:
    HRGN mRegion;
};

} // namespace

void RedrawViewNow(IControlView* iViewP) {
    const RectRegion region(iViewP->GetBBox().ToSys());
    iViewP->ForceRedraw(region.Get(), kTrue);
}

void RedrawViewAreaNow(IControlView* iViewP, const PMRect& iContentRect) {
    PMRect area = iContentRect;
    // The region is built in window coordinates, so the content rectangle is transformed before it
    // is converted.
    iViewP->ContentToWindowTransform(&area);
    const RectRegion region(area.ToSys());
    iViewP->ForceRedraw(region.Get(), kTrue);
}
