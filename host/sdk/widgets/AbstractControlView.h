#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"

namespace host {
class ViewTree;
}

// The host's base of every widget view: keeps the widget ID, resource ID, frame, frame binding, enabled
// and visible state (both true at first) and the parent the widget was added to. The host records each
// enable, show and hide in its widget log, which tests and the demo host read.
//
// The life-cycle hooks and the parents' notices do nothing here but pass the notices on; views override
// them and call the base.
class HOST_API AbstractControlView : public HostImplementation<IControlView> {
public:
    explicit AbstractControlView(IPMUnknown* boss) : HostImplementation(boss) {}

    void Init(WidgetID widgetID, const PMRect& frame, RsrcID rsrcID) override;
    void DoPostCreate() override {}
    void DoAutoAttach() override {}
    void DoAutoDetach() override {}

    void SetWidgetID(WidgetID id) override { mWidgetID = id; }
    WidgetID GetWidgetID() const override { return mWidgetID; }
    void SetRsrcID(RsrcID id) override { mRsrcID = id; }
    RsrcID GetRsrcID() const override { return mRsrcID; }
    void SetRsrcPluginID(PluginID plugin) override { mRsrcPluginID = plugin; }
    PluginID GetRsrcPluginID() const override { return mRsrcPluginID; }

    void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) override;
    bool16 IsEnabled() const override { return mEnabled; }
    void Show(bool16 show = kTrue) override;
    void Hide() override;
    bool16 IsVisible() const override { return mVisible; }
    bool16 GetVisibleState() const override;
    void ParentsVisibleStateChanged(bool16 visible) override;
    void ParentsEnableStateChanged(bool16 enabled, bool16 invalidate) override;

    PMRect GetFrame() const override { return mFrame; }
    void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
    void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) override;
    void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
    FrameBinding GetFrameBinding() const override { return mFrameBinding; }
    void SetFrameBinding(FrameBinding binding) override { mFrameBinding = binding; }

    void Invalidate(const PMRect* content = nullptr) override;
    void Validate(const PMRect* content = nullptr) override;
    void Hilite(bool16 invalidate = kTrue) override;
    void Unhilite(bool16 invalidate = kTrue) override;
    bool16 IsHilited() const override { return mHilited; }
    void ForceRedraw(HRGN region, bool16 flag) override;
    void Draw(IViewPort*, HRGN) override {}

    PMRect GetBBox() const override;
    void ContentToWindowTransform(PMRect* rect) const override;
    void ContentToWindowTransform(PMPoint* point) const override;
    void WindowToContentTransform(PMRect* rect) const override;
    void WindowToContentTransform(PMPoint* point) const override;

    // The nearest parent widget (not this one) whose boss carries the interface, with a reference added;
    // null when none does.
    IPMUnknown* QueryParentFor(PMIID iid) const;

private:
    friend class host::ViewTree;

    void ChangeVisibility(bool16 visible);
    // Invalidates the view's box, as it is now, when the view is drawn or was until now.
    void InvalidateBox(bool16 invalidate) const;

    WidgetID mWidgetID;
    RsrcID mRsrcID = 0;
    PluginID mRsrcPluginID;
    bool16 mHilited = kFalse;
    PMRect mFrame;
    FrameBinding mFrameBinding = kBindNone;
    bool16 mEnabled = kTrue;
    bool16 mVisible = kTrue;
    // Not held: the parent's panel data holds this widget and unlinks it before it lets it go. A parent
    // that does not derive from this base is not linked.
    AbstractControlView* mParent = nullptr;
};
