/*
 * Loads the real module into a host, starts it, and checks what the host's recorded user interface
 * shows. The fixture clears recorded alerts, loads the module and starts plug-ins in its
 * constructor, and stops them in its destructor. The Help menu's entry opens a dialog whose text
 * is read and which closes when one of its widgets is selected. Error codes are turned into texts
 * through the plug-in's service, and the language group can be switched between lookups. The title
 * strip's event handler is passed to PopUpMenu, and the test reads the recorded call and the
 * resulting menu.
 */
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

constexpr WidgetID kMenusNotesPanel{0x81C21};
constexpr ClassID kMenusTitleStripClass{0x81C53};
// Passed to PopUpMenu as the menu path and expected verbatim inside the recorded pop-up line
// below.
constexpr const char* kMenusTitleMenuPath = "0x81C20Ostrel UI Table Title Context Menu";

// The real module loaded and started, as the demo host runs it.
class MenusAndErrorTextsTest : public testing::Test {
protected:
    // mLoader is given mHost, which is declared first and so is built first. Alerts are cleared
    // before loading, so each test's final empty-alerts check sees only what this load, start and
    // the test's own steps raised.
    MenusAndErrorTextsTest() : mLoader(mHost) {
        host::AlertRecorder::Clear();
        mLoader.Load(QLRY_MODULE_PATH, PluginID{0x81C20});
        mHost.StartPlugIns();
    }
    // Plug-ins are stopped here, before the members are destroyed in reverse order, with the
    // loader going before the host.
    ~MenusAndErrorTextsTest() override { mHost.StopPlugIns(); }

    host::Host mHost;
    host::PlugInLoader mLoader;
};

TEST_F(MenusAndErrorTextsTest, TheAboutEntryOpensTheAboutDialogWithThePlugInsTextUntilOK) {
    host::UserInterface& ui = mHost.UI();
    // ElementsAre needs exactly one line, so any further entry under Help fails this check.
    EXPECT_THAT(ui.Menus().Open("Main:Help", nullptr, PMPoint()).Lines(),
                testing::ElementsAre("About Quillary…"));
    // ASSERT ends the test if choosing fails, because the dialog lookup below depends on it.
    ASSERT_TRUE(ui.Menus().Choose(ActionID{0x81C21}));
    // DialogOf(0) is null when no dialog is open, which is also how the closing is checked below.
    IDialog* dialog = ui.Dialogs().DialogOf(0);
    ASSERT_NE(dialog, nullptr);
    const InterfacePtr<IPanelControlData> widgets(dialog);
    const InterfacePtr<ITextControlData> text(widgets->FindWidget(WidgetID{0x81C31}, 1));
    EXPECT_EQ(text->GetString().GetUTF8String(),
              "\nQuillary 18.0.0.756, the notes overview. Copyright the Quillary developers.");
    // Selecting this tri-state widget is how the test presses the button, and the next check
    // expects the dialog to be gone afterwards.
    InterfacePtr<ITriStateControlData>(widgets->FindWidget(WidgetID{1538}, 1))
        ->SetState(ITriStateControlData::kSelected);
    EXPECT_EQ(ui.Dialogs().DialogOf(0), nullptr) << "OK closes the dialog";
    // No alert may come from loading, starting, the menu or the dialog.
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
}

TEST_F(MenusAndErrorTextsTest, TheHostGetsThePlugInsErrorTextsFromItsService) {
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x81C21).GetUTF8String(),
              "Quillary could not find a part of Quillary Demo Host that it needs.");
    // The switch to language group 4 happens between lookups, and the second code's text is
    // checked after it. The third code is expected to give an empty result.
    mHost.SetUILanguageGroup(4);
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x81C20).GetUTF8String(), "Quillary ran into an internal error.");
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x56C01).GetUTF8String(), "");
}

// The title strip's right click pops the title menu up with its event handler as the menu's widget.
TEST_F(MenusAndErrorTextsTest, TheTitleMenuOpensForTheTitleStripsEventHandler) {
    mHost.UI().Panels().Show(kMenusNotesPanel);
    const InterfacePtr<IPanelControlData> panel(mHost.UI().Panels().Find(kMenusNotesPanel));
    IControlView* strip = nullptr;
    // Every child is scanned and the last one whose stored class is the title strip class is kept.
    // The ASSERT below fails if none matched.
    for (int32 i = 0; i < panel->Length(); ++i) {
        IControlView* widget = panel->GetWidget(i);
        if (GetDataBase(widget)->GetClass(GetUID(widget)) == kMenusTitleStripClass)
            strip = widget;
    }
    ASSERT_NE(strip, nullptr);
    const InterfacePtr<IEventHandler> handler(strip);
    ASSERT_TRUE(handler);
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    // The menu manager is queried from the action manager, which in turn comes from the session's
    // application.
    const InterfacePtr<IMenuManager> menus(
        InterfacePtr<IActionManager>(application->QueryActionManager()).get());
    menus->PopUpMenu(PMString(kMenusTitleMenuPath), PMPoint(213, 193), PMPoint(210, 190), kFalse,
                     handler.get(), nullptr);

    EXPECT_THAT(mHost.UI().MenuPopUps().Lines(),
                testing::ElementsAre(
                    "PopUpMenu(\"0x81C20Ostrel UI Table Title Context Menu\", (213, 193), (210, 190), 0, "
                    "0x0, null)"));
    // Current() must hold the menu that was popped up, and its only line is Hide, shown disabled.
    ASSERT_TRUE(mHost.UI().Menus().Current());
    EXPECT_THAT(mHost.UI().Menus().Current()->Lines(), testing::ElementsAre("Hide (disabled)"));
    // The menu is dismissed and the panel closed by its UID so the host is left as the test found
    // it before the fixture stops plug-ins.
    mHost.UI().Menus().Dismiss();
    mHost.UI().Panels().Close(mHost.UI().Panels().GetUID(kMenusNotesPanel));
}

} // namespace
