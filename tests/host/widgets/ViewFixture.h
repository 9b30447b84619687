#pragma once

#include "runtime/HostWidgetClasses.h"
#include "runtime/base/HexID.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/CObserver.h"
#include "sdk/widgets/CPanorama.h"
#include "sdk/widgets/DVControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IWidgetParent.h"
#include "tests/host/graphics/AreaText.h"
#include "tests/support/HostOnlyFixture.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A view that writes its life-cycle calls, the notices it gets, its resizes and its draws into one log
// shared by all of them ("0x12 Resize(30, 10)", "0x12 Draw [15 25 35 35]": the update region's
// rectangles), and then does what the host's base does.
class TracedView : public DVControlView {
public:
    using DVControlView::DVControlView;

    static inline std::vector<std::string> sLog;

    void DoPostCreate() override { Note("DoPostCreate"); }
    void DoAutoAttach() override { Note("DoAutoAttach"); }
    void DoAutoDetach() override { Note("DoAutoDetach"); }
    void Resize(const PMPoint& iDimensions, bool16 iInvalidate) override {
        std::ostringstream call;
        call << "Resize(" << iDimensions.X() << ", " << iDimensions.Y() << ")";
        Note(call.str());
        DVControlView::Resize(iDimensions, iInvalidate);
    }
    void ParentsVisibleStateChanged(bool16 iVisible) override {
        Note("ParentsVisibleStateChanged(" + std::to_string(iVisible) + ")");
        DVControlView::ParentsVisibleStateChanged(iVisible);
    }
    void ParentsEnableStateChanged(bool16 iEnabled, bool16 iInvalidate) override {
        Note("ParentsEnableStateChanged(" + std::to_string(iEnabled) + ", " + std::to_string(iInvalidate) +
             ")");
        DVControlView::ParentsEnableStateChanged(iEnabled, iInvalidate);
    }
    void Draw(IViewPort*, HRGN iRegion) override { Note("Draw " + AreaText(host::RegionArea(iRegion))); }

protected:
    void Note(const std::string& iCall) const { sLog.push_back(host::HexID(GetWidgetID()) + " " + iCall); }
};

// The host's panorama over contents of a size that the test chooses (until then the host's bounds).
class SizedPanorama : public CPanorama {
public:
    using CPanorama::CPanorama;

    static inline std::optional<PMRect> sBounds;

    PMRect GetBounds() const override { return sBounds ? *sBounds : CPanorama::GetBounds(); }
};

// The panel's observer, writing into the same log.
class TracedPanelObserver : public CObserver {
public:
    using CObserver::CObserver;
    void AutoAttach() override { TracedView::sLog.push_back("AutoAttach"); }
    void AutoDetach() override { TracedView::sLog.push_back("AutoDetach"); }
    void Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) override {}
};

// A host with this panel of traced widgets loaded (closed), frames in the parent's coordinates:
//   0x10 panel (0, 0, 300, 200)
//     0x11 group (10, 20, 110, 120)
//       0x12 widget (5, 5, 25, 15), with a panorama (SizedPanorama)
//     0x13 widget (200, 150, 290, 190), bound to the panel's right and bottom edges
class ViewFixture : public HostOnlyFixture {
protected:
    static constexpr WidgetID kPanel{0x10};
    static constexpr WidgetID kGroup{0x11};
    static constexpr WidgetID kInner{0x12};
    static constexpr WidgetID kCorner{0x13};
    static constexpr ClassID kTracedPanelBoss{0x9610};
    static constexpr ClassID kTracedWidgetBoss{0x9611};
    static constexpr ClassID kScrolledWidgetBoss{0x9614};

    void SetUp() override {
        HostOnlyFixture::SetUp();
        TracedView::sLog.clear();
        SizedPanorama::sBounds.reset();
        host::ObjectModel& objects = TheHost().Objects();
        objects.RegisterImplementation(
            host::HostImplementationRecord<TracedView, IControlView>(kTracedViewImpl));
        objects.RegisterImplementation(
            host::HostImplementationRecord<TracedPanelObserver, IObserver>(kTracedObserverImpl));
        std::vector<host::ClassInterface> widget{
            {IControlView::kDefaultIID, kTracedViewImpl},
            {ISubject::kDefaultIID, host::kHostSubjectImpl},
            {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl},
            {IPanelControlData::kDefaultIID, host::kHostPanelControlDataImpl}};
        objects.RegisterImplementation(
            host::HostImplementationRecord<SizedPanorama, IPanorama>(kPanoramaImpl));
        objects.DefineClass(kTracedWidgetBoss, "traced widget", widget);
        std::vector<host::ClassInterface> scrolled = widget;
        scrolled.push_back({IPanorama::kDefaultIID, kPanoramaImpl});
        objects.DefineClass(kScrolledWidgetBoss, "scrolled widget", scrolled);
        widget.push_back({IObserver::kDefaultIID, kTracedObserverImpl});
        objects.DefineClass(kTracedPanelBoss, "traced panel", widget);
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "panels": [{"widgetID": "0x10", "class": "0x9610", "frame": [0, 0, 300, 200], "widgets": [
                {"widgetID": "0x11", "class": "0x9611", "frame": [10, 20, 110, 120], "widgets": [
                    {"widgetID": "0x12", "class": "0x9614", "frame": [5, 5, 25, 15]}]},
                {"widgetID": "0x13", "class": "0x9611", "frame": [200, 150, 290, 190],
                 "binding": ["right", "bottom"]}]}]
        })"));
    }

    host::UserInterface& UI() { return TheHost().UI(); }
    IControlView* Panel() { return UI().Panels().Find(kPanel); }
    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(Panel())->FindWidget(iWidgetID, 9999);
    }
    static std::vector<std::string>& Log() { return TracedView::sLog; }

    // Opens the panel with the recording port as its window's port and paints it once; the log is empty.
    host::Window& OpenPanel() {
        UI().Panels().Show(kPanel);
        host::Window& window = *TheHost().Desktop().Windows().Find(kPanel);
        window.SetPort(&mPort);
        window.Paint();
        Log().clear();
        mPort.Clear();
        return window;
    }

    host::RecordingViewPort mPort;

private:
    static constexpr ImplementationID kTracedViewImpl{0x9612};
    static constexpr ImplementationID kTracedObserverImpl{0x9613};
    static constexpr ImplementationID kPanoramaImpl{0x9615};
};
