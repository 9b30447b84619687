/*
 * Drives a host window with simulated mouse, wheel and key input and checks, through one shared
 * log, which handler and tracker calls each input produces. The fixture registers a logging event
 * handler, a logging tracker and a tip as implementations, defines a widget class and a tracker
 * class from them, then loads and shows a panel holding one such widget. A left press on the
 * widget makes the handler create a tracker, and a static switch decides whether that tracker
 * accepts. The tests follow who owns the tracker by counting live bosses, and advance the host
 * clock between presses wherever a double click must be avoided.
 */
#include "runtime/HostClasses.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/idle/HostClock.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/CEventHandler.h"
#include "sdk/widgets/CTracker.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDragDropController.h"
#include "sdk/widgets/IDragDropSource.h"
#include "sdk/widgets/IEscapeOwner.h"
#include "sdk/widgets/IEvent.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IMouseUtils.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITip.h"
#include "sdk/widgets/IWidgetParent.h"
#include "sdk/widgets/ModifierKeys.h"
#include "sdk/widgets/VirtualKey.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using host::ModifierKeys;
using testing::ElementsAre;

// Everything the handlers and trackers below were asked, in order.
std::vector<std::string>& Log() {
    // A function-local static, so the log outlives each test; SetUp clears it before every test,
    // and tests clear it again between phases.
    static std::vector<std::string> log;
    return log;
}

// Formats a point as "(x, y)", e.g. "(215, 125)", the form that every log line and expectation
// uses.
std::string Point(const PMPoint& iPoint) {
    std::ostringstream text;
    text << '(' << iPoint.X() << ", " << iPoint.Y() << ')';
    return text.str();
}

// Follows a press while the tracker's class says so; logs every call with the points it is given.
class LoggingTracker : public CTracker {
public:
    using CTracker::CTracker;
    // Read by DoBeginTracking on each begin. It is static so a test can flip it before a press
    // without reaching the tracker the handler creates; SetUp resets it to true.
    static inline bool sAccept = true;

    // Called on every move during tracking; a move to the point already reported logs "still", as
    // the second move to (7, 5) shows.
    void ContinueTracking(const PMPoint& iPoint, bool16 iMoved) override {
        Log().push_back("continue " + Point(iPoint) + (iMoved ? " moved" : " still"));
    }
    bool16 EndTracking(IEvent* iEventP) override {
        // Logs the release's screen point, unlike the start point's widget coordinates, then
        // leaves the end itself to CTracker.
        Log().push_back("end " + Point(iEventP->GetScreenPoint()));
        return CTracker::EndTracking(iEventP);
    }
    void AbortTracking(IEvent* iEventP) override {
        // A non-null event is an abort by key such as Escape; a null one comes from a lost
        // capture, such as closing all panels or the gesture's panel.
        Log().push_back(iEventP ? "abort by key" : "abort");
        // A second end from inside the first must change nothing.
        host::Host::Current()->Desktop().Tracking().LoseCapture();
    }
    // Returns a zero point, so nothing scrolls; the tests only check when it is called and with
    // which delta and point.
    PMPoint AutoScroll(const PMPoint& iDelta, const PMPoint& iPoint) override {
        Log().push_back("auto-scroll " + Point(iDelta) + " at " + Point(iPoint));
        return PMPoint();
    }

protected:
    bool16 DoBeginTracking(IEvent* iEventP) override {
        // The start point is in the widget's content coordinates, e.g. (5, 5) for a press at
        // screen (215, 125).
        Log().push_back("begin " + Point(GetStartPoint()) + " type " + std::to_string(iEventP->GetType()));
        return sAccept ? kTrue : kFalse;
    }
};

// Logs each event with the modifiers that the keyboard's state shows meanwhile; a left press starts a
// tracker, as the list box's handler does.
class LoggingHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;

    // Logs the press, creates a tracker of the tracker class, sets it up on this view and begins
    // tracking. On acceptance, forget() gives up this pointer's reference so the tracking loop
    // keeps the tracker until its end or abort. On refusal, the InterfacePtr releases it when it
    // leaves scope, which is why the live boss count is back at once.
    bool16 LButtonDn(IEvent* iEventP) override {
        LogEvent("left", iEventP);
        InterfacePtr<ITracker> tracker(CreateObject<ITracker>(kTrackerBoss));
        tracker->SetupTracker(InterfacePtr<IControlView>(this).get(), nullptr, nullptr);
        if (tracker->BeginTracking(iEventP))
            tracker.forget();
        return kTrue;
    }
    bool16 LButtonUp(IEvent* iEventP) override { return LogEvent("up", iEventP); }
    bool16 RButtonDn(IEvent* iEventP) override { return LogEvent("right", iEventP); }
    bool16 MouseWheel(IEvent* iEventP) override {
        // Logs the wheel amounts, e.g. (0, -2) for the turn in the first test.
        Log().push_back("wheel " + Point(iEventP->GetWheelAmounts(kFalse)));
        return kTrue;
    }
    bool16 KeyDown(IEvent* iEventP) override {
        // Logs the virtual key as its integer value, which is what the expectations compare.
        Log().push_back("key " + std::to_string(static_cast<int>(iEventP->GetVirtualKey())));
        return kTrue;
    }
    // Lets the widget hold the key focus, so keys other than Escape reach KeyDown.
    bool16 CanHaveKeyFocus() const override { return kTrue; }

    // The class under which the fixture defines the tracker that LButtonDn creates.
    static constexpr ClassID kTrackerBoss{0x9641};

private:
    // Combines two sources of modifiers: the keyboard state, which IsShiftKeyPressed and
    // IsCommandKeyPressed read while the event is delivered, and the event's own extend and toggle
    // flags. As the first test shows, extend appears as shift and toggle as ctrl. It always
    // returns kTrue, so every logged event counts as handled.
    bool16 LogEvent(const char* iWhat, IEvent* iEventP) {
        Log().push_back(std::string(iWhat) + " " + Point(iEventP->GetScreenPoint()) + " type " +
                        std::to_string(iEventP->GetType()) + (IsShiftKeyPressed() ? " shift" : "") +
                        (IsCommandKeyPressed() ? " ctrl" : "") +
                        (iEventP->ExtendModifierPressed() ? " +E" : "") +
                        (iEventP->ToggleModifierPressed() ? " +T" : ""));
        return kTrue;
    }
};

class FixedTip : public HostImplementation<ITip> {
public:
    using HostImplementation::HostImplementation;
    // Answers every tip request with the point it was given, so a test sees which point reached
    // the tip, e.g. "(213, 124)".
    PMString GetTipText(const PMPoint& iMousePoint) override { return PMString(Point(iMousePoint).c_str()); }
};

// A panel (0, 0, 300, 200) at the screen's (200, 100) with the widget 0x41 (10, 20, 110, 120), which logs
// its events, starts trackers and has a tip; the panel itself has no handler.
class WindowInputTest : public HostOnlyFixture {
protected:
    // The order matters: implementations are registered before the classes naming them are
    // defined, and the classes before the resources that use them are loaded and the panel is
    // shown.
    void SetUp() override {
        HostOnlyFixture::SetUp();
        Log().clear();
        LoggingTracker::sAccept = true;
        host::ObjectModel& objects = TheHost().Objects();
        objects.RegisterImplementation(
            host::HostImplementationRecord<LoggingHandler, IEventHandler>(kHandlerImpl));
        objects.RegisterImplementation(
            host::HostImplementationRecord<LoggingTracker, ITracker>(kTrackerImpl));
        objects.RegisterImplementation(host::HostImplementationRecord<FixedTip, ITip>(kTipImpl));
        objects.DefineClass(kWidgetBoss, "logging widget",
                            {{IControlView::kDefaultIID, host::kHostControlViewImpl},
                             {ISubject::kDefaultIID, host::kHostSubjectImpl},
                             {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl},
                             {IEventHandler::kDefaultIID, kHandlerImpl},
                             {ITip::kDefaultIID, kTipImpl},
                             {IDragDropSource::kDefaultIID, host::kHostDragDropSourceImpl}});
        objects.DefineClass(LoggingHandler::kTrackerBoss, "logging tracker",
                            {{ITracker::kDefaultIID, kTrackerImpl}});
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x9640",
            "panels": [{"widgetID": "0x40", "class": "0x140", "frame": [0, 0, 300, 200], "widgets": [
                {"widgetID": "0x41", "class": "0x9640", "frame": [10, 20, 110, 120]}]}]
        })"));
        TheHost().UI().Panels().Show(WidgetID{0x40});
    }

    // Dereferences the found window unchecked, so it is valid only while panel 0x40 is shown.
    host::Window& Window() { return *TheHost().Desktop().Windows().Find(WidgetID{0x40}); }
    // The widget's content point (x, y) on the screen.
    static PMPoint At(PMReal iX, PMReal iY) { return PMPoint(210.0 + iX, 120.0 + iY); }
    // The desktop's tracking loop, which owns an accepted tracker until the gesture ends or
    // aborts.
    host::TrackingLoop& Tracking() { return TheHost().Desktop().Tracking(); }

private:
    // kWidgetBoss must equal the "class" that widget 0x41 has in the loaded resources, or the
    // widget would lack the logging handler.
    static constexpr ImplementationID kHandlerImpl{0x9640};
    static constexpr ImplementationID kTrackerImpl{0x9641};
    static constexpr ImplementationID kTipImpl{0x9642};
    static constexpr ClassID kWidgetBoss{0x9640};
};

TEST_F(WindowInputTest, MouseEventsGoToTheHandlerUnderTheMouseWithTheModifiersHeld) {
    LoggingTracker::sAccept = false;
    // Extend alone logs "shift +E"; the release with toggle and extend adds "ctrl" and "+T".
    EXPECT_TRUE(Window().PressMouse(At(5, 5), ModifierKeys::kExtend, host::Window::MouseButton::kRight));
    EXPECT_TRUE(Window().TurnWheel(At(5, 5), PMPoint(0, -2)));
    EXPECT_TRUE(Window().ReleaseMouse(At(6, 5), ModifierKeys::kToggleAndExtend));
    // Outside the widget only the panel lies, which takes no event.
    EXPECT_FALSE(Window().PressMouse(PMPoint(205, 105), ModifierKeys::kToggle));
    EXPECT_THAT(Log(), ElementsAre("right (215, 125) type 3 shift +E", "wheel (0, -2)",
                                   "up (216, 125) type 2 shift ctrl +E +T"));
    // The keyboard state stays as the last press left it, with toggle only: ctrl down, shift up.
    EXPECT_EQ(IsCommandKeyPressed(), kTrue);
    EXPECT_EQ(IsShiftKeyPressed(), kFalse);
}

TEST_F(WindowInputTest, TwoPressesCloseInTimeAndPlaceMakeADoubleClick) {
    // Refused trackers keep "begin" lines out of the log, so its front is always the press.
    LoggingTracker::sAccept = false;
    struct Case {
        uint64 pause;
        PMPoint point;
        int type;
    };
    // Each press is compared with the one before it. From (5, 5) to (9, 9) is 4 in each axis after
    // 500 ms, so it becomes a double click, type 10. From (9, 9) to (14, 9) is 5, so it stays type
    // 1, as does the same point after 501 ms.
    const std::vector<Case> cases = {
        {1000, At(5, 5), 1}, {500, At(9, 9), 10}, // within 500 ms and 4.0: the second completes one
        {0, At(9, 9), 1},                         // a third press starts anew
        {0, At(14, 9), 1},                        // too far
        {501, At(14, 9), 1},                      // too late
        {0, At(14, 9), 10},
    };
    for (const Case& each : cases) {
        Log().clear();
        TheHost().Clock().Advance(each.pause);
        Window().PressMouse(each.point);
        Window().ReleaseMouse(each.point);
        // Stops the case before front() could be read from an empty log.
        ASSERT_FALSE(Log().empty());
        // EndsWith works only because no modifier is held, so the press line ends with its type.
        EXPECT_THAT(Log().front(), testing::EndsWith("type " + std::to_string(each.type)));
    }
}

TEST_F(WindowInputTest, TheLoopOwnsAnAcceptedTrackerUntilItsEnd) {
    // Baseline taken before the press; the accepted tracker adds exactly one live boss.
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    Window().PressMouse(At(5, 5));
    EXPECT_TRUE(Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses + 1);
    Window().MoveMouse(At(7, 5));
    Window().MoveMouse(At(7, 5));
    // Outside the view: an auto-scroll tick after the move, and one per tick of the host's timer.
    Window().MoveMouse(At(7, 130));
    // Still outside the view, so the tick adds a second auto-scroll.
    Tracking().Tick();
    Window().MoveMouse(At(8, 6));
    // Back inside at (8, 6), so this tick scrolls nothing.
    Tracking().Tick();
    // Logs the end at screen (218, 126); the loop then releases the tracker, restoring the boss
    // count.
    Window().ReleaseMouse(At(8, 6));
    EXPECT_FALSE(Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
    EXPECT_THAT(Log(), ElementsAre("left (215, 125) type 1", "begin (5, 5) type 1", "continue (7, 5) moved",
                                   "continue (7, 5) still", "continue (7, 130) moved",
                                   "auto-scroll (0, 0) at (7, 130)", "auto-scroll (0, 0) at (7, 130)",
                                   "continue (8, 6) moved", "end (218, 126)"));
}

TEST_F(WindowInputTest, ARefusedTrackerGoesWithItsCreatorAndAnAbortedOneWithTheLoop) {
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    LoggingTracker::sAccept = false;
    // Refused, so the InterfacePtr in LButtonDn releases the tracker and the count stays.
    Window().PressMouse(At(5, 5));
    EXPECT_FALSE(Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);

    // Escape aborts the gesture and reaches no handler, although the widget holds the key focus.
    LoggingTracker::sAccept = true;
    // 1000 ms after the first press keeps this one a single press of type 1.
    TheHost().Clock().Advance(1000);
    Log().clear();
    Window().PressMouse(At(5, 5));
    // True because the abort consumed Escape; KeyDown logs nothing.
    EXPECT_TRUE(Window().PressKey(kVirtualEscapeKey));
    EXPECT_FALSE(Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
    // The release after the abort goes to the handler.
    Window().ReleaseMouse(At(5, 5));
    EXPECT_THAT(Log(), ElementsAre("left (215, 125) type 1", "begin (5, 5) type 1", "abort by key",
                                   "up (215, 125) type 2"));

    // Keys go to the focus holder; the capture lost aborts without an event.
    Log().clear();
    // With no gesture running, the key reaches the focused handler as "key 40".
    EXPECT_TRUE(Window().PressKey(kVirtualDownArrowKey));
    TheHost().Clock().Advance(1000);
    Window().PressMouse(At(5, 5));
    // Closing every panel takes the capture, so the abort gets a null event.
    TheHost().UI().CloseAll();
    EXPECT_FALSE(Tracking().IsTracking());
    EXPECT_THAT(Log(), ElementsAre("key 40", "left (215, 125) type 1", "begin (5, 5) type 1", "abort"));
}

TEST_F(WindowInputTest, ClosingThePanelOfAGestureAbortsItAndReleasesItsTracker) {
    // A second panel, so the test can check that closing it leaves the gesture alone.
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({
        "pluginID": "0x9650",
        "panels": [{"widgetID": "0x50", "class": "0x140", "frame": [0, 0, 50, 50]}]
    })"));
    host::PanelList& panels = TheHost().UI().Panels();
    panels.Show(WidgetID{0x50});
    // Taken after the second panel is shown, so only the tracker changes the count.
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    Window().PressMouse(At(5, 5));
    Window().MoveMouse(At(7, 5));
    // Another panel that closes takes nothing of the gesture.
    panels.Close(panels.GetUID(WidgetID{0x50}));
    EXPECT_TRUE(Tracking().IsTracking());
    // Closing the gesture's own panel aborts it and frees its tracker.
    panels.Close(panels.GetUID(WidgetID{0x40}));
    EXPECT_FALSE(Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
    EXPECT_THAT(Log(), ElementsAre("left (215, 125) type 1", "begin (5, 5) type 1", "continue (7, 5) moved",
                                   "abort"));
    // Open again, the panel takes a new gesture.
    Log().clear();
    panels.Show(WidgetID{0x40});
    // Keeps the new press from pairing with the first one as a double click.
    TheHost().Clock().Advance(1000);
    Window().PressMouse(At(5, 5));
    Window().ReleaseMouse(At(5, 5));
    EXPECT_THAT(Log(), ElementsAre("left (215, 125) type 1", "begin (5, 5) type 1", "end (215, 125)"));
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
}

TEST_F(WindowInputTest, TipsDragAndDropAndTheEscapeOwner) {
    // The tip receives the screen point of the request.
    EXPECT_EQ(Window().TipAt(At(3, 4)), PMString("(213, 124)"));
    // Outside the widget only the panel lies, and it has no tip.
    EXPECT_TRUE(Window().TipAt(PMPoint(205, 105)).IsEmpty());

    host::DragAndDrop& dragging = TheHost().Desktop().Dragging();
    const InterfacePtr<IMouseUtils> mouse = UtilsBoss::Query<IMouseUtils>();
    ASSERT_TRUE(mouse);
    // The press starts no tracker, so the button simply stays down.
    LoggingTracker::sAccept = false;
    Window().PressMouse(At(3, 4));
    EXPECT_EQ(mouse->GetGlobalMouseLocation(), At(3, 4));
    EXPECT_EQ(mouse->IsMouseButtonDown(), kTrue);
    // Answers as the desktop's dragging object is set: false by default, then true after
    // SetPressBecomesDrag.
    EXPECT_EQ(mouse->PressBecomesDrag(nullptr), kFalse);
    dragging.SetPressBecomesDrag(true);
    EXPECT_EQ(mouse->PressBecomesDrag(nullptr), kTrue);
    EXPECT_EQ(mouse->IsDragging(), kFalse);

    const InterfacePtr<IDragDropSource> source(
        InterfacePtr<IPanelControlData>(Window().Root())->FindWidget(WidgetID{0x41}, 1));
    ASSERT_TRUE(source);
    // StartDrag answers as SetDragStarts set it, so here it refuses.
    dragging.SetDragStarts(false);
    EXPECT_EQ(source->StartDrag(nullptr), kFalse);
    const InterfacePtr<IDragDropController> manager(GetExecutionContextSession());
    ASSERT_TRUE(manager);
    manager->DoDragDrop(source.get(), nullptr);
    // Each call is recorded with its answer as 0 or 1, in the order made.
    EXPECT_THAT(dragging.Calls().Lines(), ElementsAre("PressBecomesDrag() -> 0", "PressBecomesDrag() -> 1",
                                                      "StartDrag() -> 0", "DoDragDrop()"));

    // True when the class lists IEscapeOwner among its interfaces.
    const auto carriesEscapeOwner = [&](ClassID iClass) {
        for (const host::ClassInterface& each : TheHost().Objects().ClassInterfaces(iClass))
            if (each.iid == IEscapeOwner::kDefaultIID)
                return true;
        return false;
    };
    EXPECT_TRUE(carriesEscapeOwner(host::kDialogBoss));
    EXPECT_FALSE(carriesEscapeOwner(host::kPanelWidgetBoss));
}

} // namespace
