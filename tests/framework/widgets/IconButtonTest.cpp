/*
 * Drives the plug-in's icon button view inside a host panel built from resources. A recording port
 * captures which icon resource is drawn, the desktop pointer and the window's mouse calls simulate
 * presses, and an observer attached to every button logs the messages it sends. The tests cover
 * the icon chosen for each mix of selection, grouping, enabling, pressed mouse and dark UI, and
 * how presses released inside or outside change selection and messages. They also cover where a
 * pop-up menu opens for each mode, the stored mode-and-text form including a truncated read, and
 * the empty tip. SetUp attaches the observers after the panel is shown, and TearDown detaches them
 * before the port and graphics scope go away.
 */
#include "framework/frame/PPlugIn.h"
#include "framework/frame/PlugInState.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "framework/widgets/PCSCIconButtonControlView.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/text/TextStreamForms.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITip.h"
#include "tests/host/widgets/WidgetTestObserver.h"
#include "tests/support/GraphicsHostScope.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr WidgetID kPanel{0x9E00};
constexpr WidgetID kButton{0x9E01};
constexpr WidgetID kGroupedButton{0x9E03};
constexpr WidgetID kPopupButton{0x9E04};
constexpr RsrcID kIcons = 2000;

// An open panel (0x9E00) with icon buttons of the plug-in's classes: 0x9E01 a push button at (10, 10, 30,
// 30), icons from 2000; 0x9E03 a push button in a group of the host's class 1614 (0x9E02 at 40, 0);
// 0x9E04 a pop-up button (mode 1, menu "Menu:Sort") at (80, 10, 100, 30). The window lies at the screen's
// (200, 100). The observer logs the buttons' messages.
class IconButtonTest : public GuardedCall<HostFixture> {
protected:
    void SetUp() override {
        GuardedCall::SetUp();
        // The graphics scope lives for the whole test and is reset only after the window's port
        // has been cleared.
        mGraphics = std::make_unique<GraphicsHostScope>();
        PlugInState = kPlugInRunning;
        // The plug-in's implementations are registered before the resources that name them are
        // loaded.
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        DefineTestPanelClasses(TheHost().Objects());
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "icons": {"2000": {"kind": "png", "width": 20, "height": 20}, "2001": {"kind": "png", "width": 20, "height": 20}, "2002": {"kind": "png", "width": 20, "height": 20}, "2003": {"kind": "png", "width": 20, "height": 20}, "2004": {"kind": "png", "width": 20, "height": 20}, "2005": {"kind": "png", "width": 20, "height": 20}, "2006": {"kind": "png", "width": 20, "height": 20}, "2007": {"kind": "png", "width": 20, "height": 20}, "2008": {"kind": "png", "width": 20, "height": 20}, "2009": {"kind": "png", "width": 20, "height": 20}, "2010": {"kind": "png", "width": 20, "height": 20}, "2011": {"kind": "png", "width": 20, "height": 20}, "2012": {"kind": "png", "width": 20, "height": 20}, "2013": {"kind": "png", "width": 20, "height": 20}, "2014": {"kind": "png", "width": 20, "height": 20}, "2015": {"kind": "png", "width": 20, "height": 20}},
            "bossClasses": [
                {"id": "0x9E10", "interfaces": [{"iid": "0x601", "impl": "0x81C65"}, {"iid": "0x108", "impl": "0x81C67"},
                    {"iid": "0x7", "impl": "0x81C66"}, {"iid": "0x62B", "impl": "0x81C69"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x603", "impl": "0x142"}]},
                {"id": "0x81C5E", "interfaces": [{"iid": "0x123", "impl": "0x81C68"}]},
                {"id": "0x64E", "interfaces": [{"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x607", "impl": "0x141"}]}
            ],
            "panels": [{"widgetID": "0x9E00", "class": "0x9601", "frame": [0, 0, 200, 100], "widgets": [
                {"widgetID": "0x9E01", "class": "0x9E10", "frame": [10, 10, 30, 30], "rsrcID": "2000"},
                {"widgetID": "0x9E02", "class": "0x64E", "frame": [40, 0, 70, 40], "widgets": [
                    {"widgetID": "0x9E03", "class": "0x9E10", "frame": [0, 10, 20, 30], "rsrcID": "2000"}]},
                {"widgetID": "0x9E04", "class": "0x9E10", "frame": [80, 10, 100, 30], "rsrcID": "2000",
                 "data": {"0x81C65": [{"i32": 1}, {"platformString": "Menu:Sort"}]}}]}]
        })"));
        // The panel is shown before its window is looked up and given the recording port.
        TheHost().UI().Panels().Show(kPanel);
        Window().SetPort(&mPort);
        // Every button reports to the panel's own observer under the icon button protocol.
        for (WidgetID button : {kButton, kGroupedButton, kPopupButton})
            InterfacePtr<ISubject>(Widget(button))
                ->AttachObserver(Observer(), kIconButtonProtocol, IObserver::kDefaultIID);
        // Drops anything logged while the panel was built, so each test's log starts empty.
        WidgetTestObserver::sLog.clear();
    }
    void TearDown() override {
        // Detaches exactly what SetUp attached, before the port and graphics scope are torn down.
        for (WidgetID button : {kButton, kGroupedButton, kPopupButton})
            InterfacePtr<ISubject>(Widget(button))
                ->DetachObserver(Observer(), kIconButtonProtocol, IObserver::kDefaultIID);
        Window().SetPort(nullptr);
        mGraphics.reset();
        GuardedCall::TearDown();
    }

    host::Window& Window() { return *TheHost().Desktop().Windows().Find(kPanel); }
    IControlView* Widget(WidgetID iWidget) {
        // Searches the panel's widget tree, where the grouped button 0x9E03 sits one level down
        // inside 0x9E02.
        return InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(kPanel))->FindWidget(iWidget, 9);
    }
    PCSCIconButtonControlView& View(WidgetID iWidget) {
        // A reference dynamic_cast throws std::bad_cast if the widget is not a
        // PCSCIconButtonControlView.
        return dynamic_cast<PCSCIconButtonControlView&>(*Widget(iWidget));
    }
    ISCTriStateControlData* State(WidgetID iWidget) {
        return InterfacePtr<ISCTriStateControlData>(Widget(iWidget)).get();
    }
    IObserver* Observer() { return InterfacePtr<IObserver>(TheHost().UI().Panels().Find(kPanel)).get(); }
    // Returns a copy, so messages sent later do not change a result already taken.
    std::vector<std::string> Heard() { return WidgetTestObserver::sLog; }
    // The screen point of a window point.
    static PMPoint Screen(PMReal iX, PMReal iY) { return PMPoint(200.0 + iX, 100.0 + iY); }
    // A button's stored data as older data holds it: the mode and the text in the platform form.
    static std::vector<uint8> StoredButton(int32 iMode, const std::string& iText) {
        // The layout is an int32 mode followed by the text, the order in which ReadWrite reads it
        // back.
        host::MemoryStream stored;
        stored.XferInt32(iMode);
        host::WritePlatformForm(stored, iText);
        return stored.Bytes();
    }
    // The icon resource the button's view draws.
    std::string DrawnIcon(WidgetID iWidget) {
        // The port is cleared first, so only calls from this redraw are searched.
        mPort.Clear();
        Widget(iWidget)->ForceRedraw(nullptr, kTrue);
        // The first call that carries art gives the icon; "none" means nothing with art was drawn.
        for (const host::GraphicsCall& call : mPort.Calls())
            if (call.art)
                return std::to_string(call.art->resourceID);
        return "none";
    }

    host::RecordingViewPort mPort;
    std::unique_ptr<GraphicsHostScope> mGraphics;
};

TEST_F(IconButtonTest, TheIconFollowsSelectionParentEnablingAndThePressedMouse) {
    struct Case {
        const char* what;
        WidgetID button;
        bool selected;
        bool enabled;
        bool pressedInside;
        bool dark;
        uint32 icon;
    };
    for (const Case& each : {
             // Outside a group, selection leaves the icon at normal, pressed or disabled (2000,
             // 2001, 2002). Only the grouped button shows selected looks (2003, 2004, 2010). Both
             // dark cases are their bright icon plus 5: 2005 and 2015.
             Case{"normal", kButton, false, true, false, false, 2000},
             Case{"pressed", kButton, false, true, true, false, 2001},
             Case{"disabled", kButton, false, false, false, false, 2002},
             Case{"selected, not in a group: normal", kButton, true, true, false, false, 2000},
             Case{"selected, not in a group: pressed", kButton, true, true, true, false, 2001},
             Case{"selected, not in a group: disabled", kButton, true, false, false, false, 2002},
             Case{"in a group", kGroupedButton, false, true, false, false, 2000},
             Case{"selected in a group", kGroupedButton, true, true, false, false, 2003},
             Case{"selected and pressed in a group", kGroupedButton, true, true, true, false, 2004},
             Case{"selected and disabled in a group", kGroupedButton, true, false, false, false, 2010},
             Case{"dark", kButton, false, true, false, true, 2005},
             Case{"dark, selected and disabled in a group", kGroupedButton, true, false, false, true, 2015},
         }) {
        SCOPED_TRACE(each.what);
        // Selected cases set state 2 and the others 0.
        State(each.button)->SetState(each.selected ? 2 : 0, kFalse);
        Widget(each.button)->Enable(each.enabled ? kTrue : kFalse);
        const PMRect box = Widget(each.button)->GetBBox();
        // For a press inside, the pointer goes one point inside the top-left corner. For 0x9E01's
        // box (10, 10, 30, 30) that is screen (211, 111). Otherwise it goes to x 150, which lies
        // outside every button's box.
        TheHost().Desktop().Pointer().SetPosition(
            Screen(each.pressedInside ? box.Left() + 1.0 : 150.0, box.Top() + 1.0));
        TheHost().Desktop().Pointer().SetButtonDown(each.pressedInside);
        // SetUIBright(false) gives the dark look.
        mGraphics->SetUIBright(!each.dark);
        EXPECT_EQ(DrawnIcon(each.button), std::to_string(each.icon));
    }
    // Leaves the pointer released after the last pressed case.
    TheHost().Desktop().Pointer().SetButtonDown(false);
}

TEST_F(IconButtonTest, APressReleasedInsideClicksAndSelectsTheButton) {
    // (20, 20) lies inside 0x9E01's box (10, 10, 30, 30), so the window handles the press and
    // 0x768 is sent at once.
    EXPECT_TRUE(Window().PressMouse(Screen(20, 20)));
    // The button is the sender of both messages.
    EXPECT_THAT(Heard(), ElementsAre("0x9E01 sent 0x768 on 0x62B"));
    // (25, 25) is still inside the box, so 0x767 follows and the button becomes selected.
    EXPECT_TRUE(Window().ReleaseMouse(Screen(25, 25)));
    EXPECT_THAT(Heard(), ElementsAre("0x9E01 sent 0x768 on 0x62B", "0x9E01 sent 0x767 on 0x62B"));
    EXPECT_TRUE(State(kButton)->IsSelected());
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
}

TEST_F(IconButtonTest, APressReleasedOutsideSendsNoClick) {
    Window().PressMouse(Screen(20, 20));
    // (60, 60) lies outside 0x9E01, so the normal 2000 is expected rather than the pressed 2001.
    Window().MoveMouse(Screen(60, 60));
    EXPECT_EQ(DrawnIcon(kButton), "2000") << "the pressed look follows the mouse";
    Window().ReleaseMouse(Screen(60, 60));
    // Only the press message is logged: no 0x767 is sent and the button is not selected.
    EXPECT_THAT(Heard(), ElementsAre("0x9E01 sent 0x768 on 0x62B"));
    EXPECT_FALSE(State(kButton)->IsSelected());
}

TEST_F(IconButtonTest, AButtonInAGroupTellsOnlyItsClick) {
    DrawnIcon(kGroupedButton);
    // (50, 20) lies inside 0x9E03. The button sits at (0, 10) in its group at (40, 0), which makes
    // its box (40, 10, 60, 30) in the window.
    Window().PressMouse(Screen(50, 20));
    Window().ReleaseMouse(Screen(50, 20));
    // Unlike the ungrouped button, no 0x768 is logged for the press.
    EXPECT_THAT(Heard(), ElementsAre("0x9E03 sent 0x767 on 0x62B"));
}

TEST_F(IconButtonTest, AfterDeinitialisationAPushButtonIgnoresPressesAndAPopUpStillOpens) {
    // Changed after SetUp, so the panel and its observers are already in place.
    PlugInState = kPlugInDeinitRequested;
    EXPECT_TRUE(Window().PressMouse(Screen(20, 20))) << "the press is still the button's";
    Window().ReleaseMouse(Screen(20, 20));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(State(kButton)->IsSelected());
    // (90, 20) lies inside the pop-up button's box (80, 10, 100, 30), and its menu still opens.
    Window().PressMouse(Screen(90, 20));
    EXPECT_EQ(TheHost().UI().MenuPopUps().Lines().size(), 1u);
}

TEST_F(IconButtonTest, APopUpButtonOpensItsMenuAtItsCornerWhileSelected) {
    EXPECT_TRUE(Window().PressMouse(Screen(90, 20)));
    // The button's box on the screen is (280, 110, 300, 130): mode 1 opens at its left-bottom corner.
    ASSERT_EQ(TheHost().UI().MenuPopUps().Lines().size(), 1u);
    EXPECT_THAT(TheHost().UI().MenuPopUps().Lines()[0],
                testing::StartsWith("PopUpMenu(\"Menu:Sort\", (280, 130)"));
    // The button stays selected while its menu is up and is deselected by the release.
    EXPECT_TRUE(State(kPopupButton)->IsSelected());
    EXPECT_TRUE(Window().ReleaseMouse(Screen(90, 20)));
    EXPECT_FALSE(State(kPopupButton)->IsSelected());

    // Reads mode 2 through the stored form, replacing the mode 1 that came from the resource data.
    host::MemoryStream reading(StoredButton(2, "Menu:Sort"));
    View(kPopupButton).ReadWrite(&reading, ImplementationID{0x81C65});
    // With mode 2 the menu opens at (300, 110), the right-top corner of the screen box (280, 110,
    // 300, 130).
    Window().PressMouse(Screen(90, 20));
    ASSERT_EQ(TheHost().UI().MenuPopUps().Lines().size(), 2u);
    EXPECT_THAT(TheHost().UI().MenuPopUps().Lines()[1],
                testing::StartsWith("PopUpMenu(\"Menu:Sort\", (300, 110)"))
        << "any other mode: the right-top corner";
}

TEST_F(IconButtonTest, APopUpButtonWithoutTextOpensNothingYetHandlesThePress) {
    // Empties the text that names the menu to open.
    InterfacePtr<ITextControlData>(Widget(kPopupButton))->SetString(PMString(), kFalse, kFalse);
    EXPECT_TRUE(Window().PressMouse(Screen(90, 20)));
    EXPECT_THAT(TheHost().UI().MenuPopUps().Lines(), IsEmpty());
    // With no menu opened, the press leaves the button unselected, yet PressMouse still reports
    // the press as handled.
    EXPECT_FALSE(State(kPopupButton)->IsSelected());
}

TEST_F(IconButtonTest, TheStoredFormIsTheModeAndTheTextWhichGoesIntoTheTextData) {
    host::MemoryStream written;
    // The fresh stream is written to, so ReadWrite puts out the view's mode 1 and its text.
    View(kPopupButton).ReadWrite(&written, ImplementationID{0x81C65});
    host::MemoryStream expected;
    int32 mode = 1;
    expected.XferInt32(mode);
    // The expected text uses PMString's own ReadWrite, not the platform form that StoredButton
    // builds for reading.
    PMString("Menu:Sort").ReadWrite(&expected);
    EXPECT_EQ(written.Bytes(), expected.Bytes()) << "the text in the Unicode form";
    EXPECT_EQ(InterfacePtr<ITextControlData>(Widget(kPopupButton))->GetString().GetUTF8String(), "Menu:Sort");

    std::vector<uint8> cut = StoredButton(3, "Cut");
    // Dropping the last byte cuts the text short, so the read fails partway through.
    cut.resize(cut.size() - 1);
    host::MemoryStream damaged(cut);
    View(kButton).ReadWrite(&damaged, ImplementationID{0x81C65});
    // The failure shows only as the global error code, which is reset so later calls start from
    // success.
    EXPECT_NE(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // Neither mode 3 nor "Cut" is applied: 0x9E01 had no data in the resources, so it keeps mode 0
    // and empty text.
    EXPECT_EQ(View(kButton).GetPopupMode(), 0) << "a read that fails takes nothing";
    EXPECT_TRUE(InterfacePtr<ITextControlData>(Widget(kButton))->GetString().IsEmpty());
}

TEST_F(IconButtonTest, AButtonWithoutTipTextHasNoTip) {
    // Nothing gives 0x9E01 tip text, so the tip at a point inside it is empty.
    EXPECT_TRUE(InterfacePtr<ITip>(Widget(kButton))->GetTipText(Screen(20, 20)).IsEmpty());
}

} // namespace
