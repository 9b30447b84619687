#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/FrameBinding.h"

// Interface 1537: the view of a widget, which draws it and stores its widget data.
//
// A view's frame is its rectangle in its parent's local coordinates (the parent's frame moved to (0, 0));
// a parent's scroll offset does not move its widgets. Operations that would change nothing (showing a
// shown view, a frame equal to the frame it has) do nothing: no invalidation, no call of another view.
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
    // base redraws the view when asked to and passes it on to its widgets while it is enabled itself.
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
};
