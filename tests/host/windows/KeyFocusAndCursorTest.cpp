/*
 * Builds two panels from JSON resources, with event handlers and cursor providers registered as
 * host implementations, and checks two services on them. The first is the application-wide key
 * focus, reached through IKeyFocus on the session's application. The second is the cursor a window
 * picks for the view under the mouse. SetUp registers the implementations, defines the group,
 * focusable and plain classes on top of the shared widget interfaces, and then loads resources
 * whose class IDs name those classes. Tests open panels through the UserInterface, find widgets by
 * ID in either panel, and give mouse positions as window points that CursorAt shifts by the
 * window's screen origin.
 */
#include "runtime/HostWidgetClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/HostEvent.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/CCursorProvider.h"
#include "sdk/widgets/CEventHandler.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IWidgetParent.h"
#include "tests/support/HostOnlyFixture.h"

#include <functional>

namespace {

class FocusableHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    // Makes the focusable class accept the key focus. The plain class keeps CEventHandler's
    // answer, which the cases below expect to be a refusal.
    bool16 CanHaveKeyFocus() const override { return kTrue; }
};

// Answers its own widget's ID as the cursor, and keeps the point it was asked for.
class WidgetCursorProvider : public CCursorProvider {
public:
    using CCursorProvider::CCursorProvider;

    // The point is static, so it outlives each provider object and each test; SetUp resets it.
    static inline PMPoint sAskedAt;

    CursorSpec ChooseCursor(const PMPoint& iScreenPoint) override {
        sAskedAt = iScreenPoint;
        CursorSpec cursor;
        // The provider sits on the widget's own boss, so querying IControlView from it gives that
        // widget, and the widget's ID becomes the cursor ID (0x22 for the inner widget).
        cursor.cursorID = InterfacePtr<IControlView>(this)->GetWidgetID().Get();
        return cursor;
    }
};

// Two panels; frames in the parent's coordinates, boxes in the window's:
//   0x20 panel (0, 0, 300, 200)
//     0x21 group (10, 20, 110, 120), box (10, 20, 110, 120): cursor provider
//       0x22 inner (5, 5, 25, 15), box (15, 25, 35, 35): a handler that can have the key focus, cursor
//       provider 0x23 plain (20, 5, 60, 15), box (30, 25, 70, 35), over the inner's right end: a handler that
//       cannot
//     0x24 corner (200, 150, 290, 190): a handler that cannot; no provider above it
//   0x30 second panel (0, 0, 100, 100)
//     0x31 (0, 0, 50, 20): a handler that can have the key focus
class KeyFocusAndCursorTest : public HostOnlyFixture {
protected:
    static constexpr WidgetID kPanel{0x20};
    static constexpr WidgetID kGroup{0x21};
    static constexpr WidgetID kInner{0x22};
    static constexpr WidgetID kPlain{0x23};
    static constexpr WidgetID kSecondPanel{0x30};
    static constexpr WidgetID kSecondInner{0x31};
    static constexpr WidgetID kNoWidget{0};
    // This is also the class ID that the resources give as 0x9621 for the inner widget and for the
    // second panel's widget.
    static constexpr ClassID kFocusableBoss{0x9621};

    void SetUp() override {
        HostOnlyFixture::SetUp();
        host::ObjectModel& objects = TheHost().Objects();
        // Implementations are registered first, classes are defined next and resources are loaded
        // last, so each step names only what an earlier step made available.
        objects.RegisterImplementation(
            host::HostImplementationRecord<FocusableHandler, IEventHandler>(kFocusableHandlerImpl));
        objects.RegisterImplementation(
            host::HostImplementationRecord<CEventHandler, IEventHandler>(kPlainHandlerImpl));
        objects.RegisterImplementation(
            host::HostImplementationRecord<WidgetCursorProvider, ICursorProvider>(kCursorProviderImpl));
        const std::vector<host::ClassInterface> widget{
            {IControlView::kDefaultIID, host::kHostControlViewImpl},
            {ISubject::kDefaultIID, host::kHostSubjectImpl},
            {IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl}};
        const host::ClassInterface provider{ICursorProvider::kDefaultIID, kCursorProviderImpl};
        // Prepends the three interfaces that every widget class shares to a class's extra
        // interfaces. The vector is taken by value, so each class gets its own list.
        auto with = [&](std::vector<host::ClassInterface> iMore) {
            iMore.insert(iMore.begin(), widget.begin(), widget.end());
            return iMore;
        };
        // These class IDs match the resources' "class" values: 0x9620 for the group, 0x9621 for
        // focusable and 0x9622 for plain. Only the group and focusable classes carry the cursor
        // provider.
        objects.DefineClass(
            kGroupBoss, "group",
            with({{IPanelControlData::kDefaultIID, host::kHostPanelControlDataImpl}, provider}));
        objects.DefineClass(kFocusableBoss, "focusable",
                            with({{IEventHandler::kDefaultIID, kFocusableHandlerImpl}, provider}));
        objects.DefineClass(kPlainBoss, "plain", with({{IEventHandler::kDefaultIID, kPlainHandlerImpl}}));
        // The JSON follows the layout sketched above the class. Its pluginID 0x9620 is the ID that
        // one test passes to ForgetPlugIn.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x9620",
            "panels": [
                {"widgetID": "0x20", "class": "0x140", "frame": [0, 0, 300, 200], "widgets": [
                    {"widgetID": "0x21", "class": "0x9620", "frame": [10, 20, 110, 120], "widgets": [
                        {"widgetID": "0x22", "class": "0x9621", "frame": [5, 5, 25, 15]},
                        {"widgetID": "0x23", "class": "0x9622", "frame": [20, 5, 60, 15]}]},
                    {"widgetID": "0x24", "class": "0x9622", "frame": [200, 150, 290, 190]}]},
                {"widgetID": "0x30", "class": "0x140", "frame": [0, 0, 100, 100], "widgets": [
                    {"widgetID": "0x31", "class": "0x9621", "frame": [0, 0, 50, 20]}]}]
        })"));
        WidgetCursorProvider::sAskedAt = PMPoint();
    }

    host::UserInterface& UI() { return TheHost().UI(); }

    // Searches the first panel, then the second, and returns nullptr when neither holds the ID.
    IControlView* Widget(WidgetID iWidgetID) {
        for (WidgetID panel : {kPanel, kSecondPanel}) {
            if (IControlView* found =
                    InterfacePtr<IPanelControlData>(UI().Panels().Find(panel))->FindWidget(iWidgetID, 9999))
                return found;
        }
        return nullptr;
    }

    // The handler on the widget's boss; none for kNoWidget.
    InterfacePtr<IEventHandler> HandlerOf(WidgetID iWidgetID) {
        // kNoWidget maps to a null pointer and so gives an empty handler pointer.
        return InterfacePtr<IEventHandler>(iWidgetID == kNoWidget ? nullptr : Widget(iWidgetID));
    }

    // The key focus as the module reaches it: on the session's application object.
    static InterfacePtr<IKeyFocus> KeyFocus() {
        const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        return InterfacePtr<IKeyFocus>(application.get());
    }

    // Shows the panel, then looks up the window that showing it opened; the dereference requires
    // that window to exist.
    host::Window& OpenPanel(WidgetID iPanel) {
        UI().Panels().Show(iPanel);
        return *TheHost().Desktop().Windows().Find(iPanel);
    }

    // The cursor that the panel's window chooses with the mouse at the window point.
    uint32 CursorAt(const PMPoint& iWindowPoint) {
        // Always uses the first panel's window. Adding the window's screen origin gives the screen
        // point the mouse moves to. For example, (16, 26) reaches the provider as (216, 126), so
        // that origin is (200, 100).
        host::Window& window = *TheHost().Desktop().Windows().Find(kPanel);
        window.MoveMouse(iWindowPoint + window.ScreenOrigin());
        return window.CurrentCursor().cursorID;
    }

private:
    static constexpr ImplementationID kFocusableHandlerImpl{0x9621};
    static constexpr ImplementationID kPlainHandlerImpl{0x9622};
    static constexpr ImplementationID kCursorProviderImpl{0x9623};
    static constexpr ClassID kGroupBoss{0x9620};
    static constexpr ClassID kPlainBoss{0x9622};
};

TEST_F(KeyFocusAndCursorTest, TheKeyFocusGoesOnlyToAHandlerThatCanHaveItInAnOpenWindow) {
    struct Case {
        const char* what;
        WidgetID target;
        bool secondPanelOpen;
        bool16 taken;
        WidgetID holder;
    };
    // Each case starts with kInner holding the focus. A refused hand-over leaves kInner as the
    // holder. Handing the focus to the second panel's widget while that panel is open moves the
    // focus there and clears the first window's focus.
    const Case cases[] = {
        {"the holder again", kInner, false, kTrue, kInner},
        {"a handler whose CanHaveKeyFocus answers false", kPlain, false, kFalse, kInner},
        {"a handler of a closed panel", kSecondInner, false, kFalse, kInner},
        {"no handler", kNoWidget, false, kFalse, kInner},
        {"a handler in another open window", kSecondInner, true, kTrue, kSecondInner},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        host::Window& first = OpenPanel(kPanel);
        ASSERT_TRUE(KeyFocus()->HandKeyFocusTo(HandlerOf(kInner).get(), kTrue));
        if (each.secondPanelOpen)
            OpenPanel(kSecondPanel);

        EXPECT_EQ(KeyFocus()->HandKeyFocusTo(HandlerOf(each.target).get(), kTrue), each.taken);
        EXPECT_EQ(KeyFocus()->GetKeyFocusHolder(), HandlerOf(each.holder).get());
        EXPECT_EQ(first.KeyFocus(), each.holder == kInner ? HandlerOf(kInner).get() : nullptr)
            << "one holder in the application";

        // Both panels are closed at the end of each case, so the next case starts with no window
        // open and no holder.
        for (WidgetID panel : {kPanel, kSecondPanel})
            UI().Panels().Close(UI().Panels().GetUID(panel));
    }
}

TEST_F(KeyFocusAndCursorTest, GivingTheKeyFocusUpLeavesNoHolder) {
    host::Window& window = OpenPanel(kPanel);
    ASSERT_TRUE(KeyFocus()->HandKeyFocusTo(HandlerOf(kInner).get(), kTrue));
    KeyFocus()->GiveUpKeyFocus(kTrue);
    EXPECT_EQ(KeyFocus()->GetKeyFocusHolder(), nullptr);
    EXPECT_EQ(window.KeyFocus(), nullptr);
}

TEST_F(KeyFocusAndCursorTest, TheHolderIsDroppedWhenItsWindowCloses) {
    // 0x9620 is the resource set's pluginID. Forgetting the plug-in must drop the holder just as
    // closing the panel does, and it also removes the panel's window, as the check after the loop
    // shows.
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"its panel closes", [&] { UI().Panels().Close(UI().Panels().GetUID(kPanel)); }},
        {"its plug-in is forgotten", [&] { TheHost().ForgetPlugIn(PluginID{0x9620}); }},
    };
    for (const auto& [what, close] : closers) {
        SCOPED_TRACE(what);
        OpenPanel(kPanel);
        ASSERT_TRUE(KeyFocus()->HandKeyFocusTo(HandlerOf(kInner).get(), kTrue));
        close();
        EXPECT_EQ(KeyFocus()->GetKeyFocusHolder(), nullptr);
    }
    EXPECT_EQ(TheHost().Desktop().Windows().Find(kPanel), nullptr);
}

TEST_F(KeyFocusAndCursorTest, TheHolderIsDroppedWhenItsBossGoesWhileItsWindowIsOpen) {
    // A root that only the test holds, so that its boss can go while its window is still open.
    IControlView* root = CreateObject<IControlView>(kFocusableBoss);
    host::Window& window = TheHost().Desktop().Windows().Open(root);
    ASSERT_TRUE(KeyFocus()->HandKeyFocusTo(InterfacePtr<IEventHandler>(root).get(), kTrue));

    // Dropping the test's only reference must clear the holder in both the application and the
    // window, while the window is still open.
    root->Release();
    EXPECT_EQ(KeyFocus()->GetKeyFocusHolder(), nullptr);
    EXPECT_EQ(window.KeyFocus(), nullptr);
    TheHost().Desktop().Windows().Close(root);
}

TEST_F(KeyFocusAndCursorTest, TheHostsBaseHandlesNoEvent) {
    // The plain handler is CEventHandler unchanged, and every one of its event methods must return
    // kFalse.
    const InterfacePtr<IEventHandler> handler(HandlerOf(kPlain));
    host::HostEvent press = host::HostEvent::Mouse(IEvent::kLButtonDn, {216, 126});
    host::HostEvent release = host::HostEvent::Mouse(IEvent::kLButtonUp, {216, 126});
    host::HostEvent rightPress = host::HostEvent::Mouse(IEvent::kRButtonDn, {216, 126});
    host::HostEvent wheel = host::HostEvent::Wheel({216, 126}, {0, 1});
    host::HostEvent escape = host::HostEvent::Key(kVirtualEscapeKey);
    const std::pair<const char*, std::function<bool16()>> operations[] = {
        {"LButtonDn", [&] { return handler->LButtonDn(&press); }},
        {"LButtonUp", [&] { return handler->LButtonUp(&release); }},
        {"RButtonDn", [&] { return handler->RButtonDn(&rightPress); }},
        {"MouseWheel", [&] { return handler->MouseWheel(&wheel); }},
        {"KeyDown", [&] { return handler->KeyDown(&escape); }},
        {"PlatformEvent", [&] { return handler->PlatformEvent(&wheel); }},
    };
    for (const auto& [what, handle] : operations)
        EXPECT_EQ(handle(), kFalse) << what;
}

TEST_F(KeyFocusAndCursorTest, TheTopmostViewUnderTheMouseOrItsNearestParentChoosesTheCursor) {
    // The inner widget's box is its frame (5, 5, 25, 15) moved by the group's frame origin (10,
    // 20), which gives (15, 25, 35, 35).
    OpenPanel(kPanel);
    struct Case {
        const char* what;
        PMPoint windowPoint;
        uint32 cursorID; // 0: the host's default
    };
    // Boxes are half-open: the inner box contains its left-top (15, 25) but not (16, 35), and the
    // window excludes x = 300. At (32, 30) both the inner and the plain widgets cover the point.
    // The plain widget comes later, lies on top and has no provider, so its parent, the group,
    // answers 0x21 rather than the inner widget.
    const Case cases[] = {
        {"a view with a provider", {16, 26}, 0x22},
        {"its left-top corner", {15, 25}, 0x22},
        {"just below its bottom edge: its parent", {16, 35}, 0x21},
        {"where a later sibling lies over it: the sibling's parent", {32, 30}, 0x21},
        {"a view without a provider: its parent", {50, 30}, 0x21},
        {"the parent itself", {12, 22}, 0x21},
        {"a view with no provider above it", {250, 170}, 0},
        {"the panel", {5, 5}, 0},
        {"outside the window", {-1, 10}, 0},
        {"on the window's right edge", {300, 10}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(CursorAt(each.windowPoint), each.cursorID);
    }
    // Moves the mouse over the inner widget once more, so sAskedAt holds that provider's latest
    // request.
    CursorAt({16, 26});
    EXPECT_EQ(WidgetCursorProvider::sAskedAt, PMPoint(216, 126)) << "the provider gets the screen point";
}

TEST_F(KeyFocusAndCursorTest, AHiddenViewChoosesNoCursor) {
    host::Window& window = OpenPanel(kPanel);
    EXPECT_TRUE(window.CurrentCursor().IsHostDefault()) << "before the mouse moves";
    // Hiding kInner lets the group answer at (16, 26). Hiding kGroup as well, with kInner still
    // hidden, leaves no provider, so the host default (0) comes back.
    const std::pair<WidgetID, uint32> hidden[] = {{kInner, 0x21}, {kGroup, 0}};
    for (const auto& [view, cursorID] : hidden) {
        SCOPED_TRACE(view.Get());
        Widget(view)->Hide();
        EXPECT_EQ(CursorAt({16, 26}), cursorID);
    }
    EXPECT_TRUE(window.CurrentCursor().IsHostDefault());
}

} // namespace
