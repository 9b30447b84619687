/*
 * Paints a window's view tree into its port. Paint swaps the update region out and walks from the
 * root, while PaintNow walks from one view at once. Both go through PaintTree, which cuts the area
 * to each view's box within its parent's box. PaintTree marks the window as painting only around
 * each Draw, so a PaintNow made from a Draw is queued in the update region instead of nesting.
 */
#include "runtime/windows/Window.h"

#include "runtime/graphics/ports/WindowPort.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/ViewTree.h"
#include "sdk/widgets/ICursorProvider.h"
#include "win/WinRegions.h"

#include <utility>

namespace host {

namespace {

// A region for the time of one Draw.
class DrawRegion {
public:
    explicit DrawRegion(const RectangleList& area) : mRegion(CreateRegion(area)) {}
    ~DrawRegion() { DeleteObject(mRegion); }
    DrawRegion(const DrawRegion&) = delete;
    DrawRegion& operator=(const DrawRegion&) = delete;

    HRGN Get() const { return mRegion; }

private:
    HRGN mRegion;
};

// Marks the window as painting until the scope ends.
class PaintingScope {
public:
    explicit PaintingScope(bool& painting) : mPainting(painting) { mPainting = true; }
    ~PaintingScope() { mPainting = false; }
    PaintingScope(const PaintingScope&) = delete;
    PaintingScope& operator=(const PaintingScope&) = delete;

private:
    bool& mPainting;
};

} // namespace

void Window::Invalidate(const PMRect& rect) {
    mUpdateRegion.Add(EnclosingRect(rect));
}

void Window::Paint() {
    // A Paint reached during a Draw does nothing, and the region waits for the next one.
    if (mPainting)
        return;
    mPaintedArea.Clear();
    // The cleared list becomes the new, empty update region, so invalidations made by a Draw land
    // there for the next paint.
    std::swap(mUpdateRegion, mPaintedArea);
    if (mPort)
        PaintTree(mRoot, mPaintedArea, BoxOf(mRoot));
}

void Window::PaintNow(const IControlView* view, const RectangleList& area) {
    if (mPainting) {
        for (const RECT& each : area.Rectangles())
            mUpdateRegion.Add(each);
        return;
    }
    const IControlView* parent = ViewTree::ParentOf(view);
    if (mPort)
        PaintTree(const_cast<IControlView*>(view), area, parent ? VisibleBoxOf(parent) : BoxOf(view));
}

void Window::PaintTree(IControlView* view, const RectangleList& area, const PMRect& clip) {
    if (!view->IsVisible())
        return;
    const ViewPlacement placement = PlacementOf(view);
    const PMRect box = Intersection(placement.box, clip);
    // Example: box (0, 0, 100, 50) cut by clip (50, 0, 200, 200) gives (50, 0, 100, 50); only the
    // area inside it reaches this view, and that cut area is all its widgets get.
    const RectangleList inside = box.IsEmpty() ? RectangleList() : area.Within(EnclosingRect(box));
    if (inside.IsEmpty())
        return;
    {
        const PaintingScope painting(mPainting);
        const DrawRegion region(inside);
        mPort->PlaceView(placement.contentOrigin, region.Get());
        view->Draw(mPort->ViewPort(), region.Get());
    }
    for (const InterfacePtr<IControlView>& each : ViewTree::ChildrenOf(view))
        PaintTree(each.get(), inside, box);
}

} // namespace host
