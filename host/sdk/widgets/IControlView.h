#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/WindowSystemTypes.h"
#include "sdk/widgets/FrameBinding.h"

class IViewPort;

// Interface 1537: the view of a widget, which draws it and stores its widget data.
//
// Coordinates: a view's frame is its rectangle in its parent's local coordinates (local: the frame moved
// to (0, 0)); a parent's scroll offset does not move its widgets. A view draws and invalidates in its
// content coordinates: local plus the positive scroll offset of the panorama (1554) on its own boss.
// Window coordinates are the local coordinates of the panel's view; update regions and boxes are in them.
//
// Operations that would change nothing (showing a shown view, a frame equal to the frame it has) do
// nothing: no invalidation, no call of another view.
class IControlView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1537};

    // What the host calls in a widget's life: Init when it makes the widget; DoPostCreate once the
    // layout it belongs to is built and its stored data read; DoAutoAttach when its panel shows and
    // DoAutoDetach when the panel closes (every widget, parents first, siblings in order).
    virtual void Init(WidgetID widgetID, const PMRect& frame, RsrcID rsrcID) = 0;
    virtual void DoPostCreate() = 0;
    virtual void DoAutoAttach() = 0;
    virtual void DoAutoDetach() = 0;

    // The widget ID that panels find the widget by.
    virtual void SetWidgetID(WidgetID id) = 0;
    virtual WidgetID GetWidgetID() const = 0;
    // The resource the widget draws or was made from (a scroll bar's 109 or 110, an icon button's icon).
    virtual void SetRsrcID(RsrcID id) = 0;
    virtual RsrcID GetRsrcID() const = 0;
    // The plug-in whose resources hold the resource (kInvalid: the host's).
    virtual void SetRsrcPluginID(PluginID plugin) = 0;
    virtual PluginID GetRsrcPluginID() const = 0;

    // invalidate: whether the widget is redrawn with its new state. A change tells the widgets it holds
    // (ParentsEnableStateChanged); enabling tells no observer.
    virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;
    // Show(kFalse) is Hide(). A change tells the widgets it holds (ParentsVisibleStateChanged).
    virtual void Show(bool16 show = kTrue) = 0;
    virtual void Hide() = 0;
    // The view's own flag.
    virtual bool16 IsVisible() const = 0;
    // Whether the view and every parent up to the panel are visible.
    virtual bool16 GetVisibleState() const = 0;
    // A parent's visibility changed; visible: whether everything above this view is visible now. The
    // host's base passes it on to the widgets this view holds while this view itself is visible.
    virtual void ParentsVisibleStateChanged(bool16 visible) = 0;
    // A parent's enabling changed; enabled: whether everything above this view is enabled now. The host's
    // base passes it on to its widgets while it is enabled itself.
    virtual void ParentsEnableStateChanged(bool16 enabled, bool16 invalidate) = 0;

    virtual PMRect GetFrame() const = 0;
    // A new size calls the view's Resize (after the move); invalidate: redraw where the view was and is.
    virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
    virtual void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) = 0;
    // dimensions: the new width and height; the left-top corner stays. The widgets the view holds follow
    // by their frame binding.
    virtual void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) = 0;
    virtual FrameBinding GetFrameBinding() const = 0;
    virtual void SetFrameBinding(FrameBinding binding) = 0;

    // Adds the content rectangle (null: the whole view), clipped to the view's box and its parents', to
    // its window's update region, which the host paints in its next idle step. Nothing for a view that is
    // hidden, has a hidden parent or is in no open window.
    virtual void Invalidate(const PMRect* content = nullptr) = 0;
    // Tells the host that the content rectangle (null: the whole view) need not be painted. The stand-in
    // records it in the widget log and keeps its update regions as they are.
    virtual void Validate(const PMRect* content = nullptr) = 0;
    // The highlight of a widget the user presses; the stand-in's views keep the flag and paint as before.
    virtual void Hilite(bool16 invalidate = kTrue) = 0;
    virtual void Unhilite(bool16 invalidate = kTrue) = 0;
    virtual bool16 IsHilited() const = 0;
    // Paints the view and its widgets at once where they meet the region (window coordinates; null: the
    // view's box). The flag is the host's redraw option; the stand-in paints at once whatever it says.
    // While its window paints, it waits for the next paint like an invalidation.
    virtual void ForceRedraw(HRGN region, bool16 flag) = 0;
    // Paints the view, in its content coordinates, where it meets the update region (window coordinates).
    // Nothing is erased before: a view paints its own background. The host's base draws nothing.
    virtual void Draw(IViewPort* viewPort, HRGN updateRegion) = 0;

    // The frame in window coordinates.
    virtual PMRect GetBBox() const = 0;
    virtual void ContentToWindowTransform(PMRect* rect) const = 0;
    virtual void ContentToWindowTransform(PMPoint* point) const = 0;
    virtual void WindowToContentTransform(PMRect* rect) const = 0;
    virtual void WindowToContentTransform(PMPoint* point) const = 0;
};
