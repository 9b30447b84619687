#include "listbox/ISCListBoxAttributes.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

std::string Edges(const PMRect& iRect) {
    return std::to_string(static_cast<int>(iRect.Left())) + " " +
           std::to_string(static_cast<int>(iRect.Top())) + " " +
           std::to_string(static_cast<int>(iRect.Right())) + " " +
           std::to_string(static_cast<int>(iRect.Bottom()));
}

// The notes panel's list box as the plug-in's resources build it: its stored columns and, beside its rows,
// the title strip and the two scroll bars that its rows view made.
TEST(NotesPanelListBoxTest, TheListBoxStandsInItsPlaceWithItsColumnsTitleStripAndScrollBars) {
    host::AlertRecorder::Clear();
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, PluginID{0x81C20});
        host.UI().Panels().Show(WidgetID{0x81C21});
        InterfacePtr<IPanelControlData> panel(host.UI().Panels().Find(WidgetID{0x81C21}));
        IControlView* listBox = panel->FindWidget(WidgetID{0x81C43}, 1);
        ASSERT_NE(listBox, nullptr);

        InterfacePtr<ISCListBoxAttributes> attributes(listBox);
        ASSERT_TRUE(attributes);
        std::vector<uint64> columns;
        attributes->GetVisibleColumnIDs(&columns);
        EXPECT_THAT(columns, ElementsAre(0u, 1u, 2u, 4u));
        std::vector<SCListBoxSortSpec> keys;
        attributes->GetSortSpecs(&keys);
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].columnID, 4u);

        // The title strip takes the title height from the top, the bars 15.0 at the right and the bottom.
        std::vector<std::string> frames;
        for (int32 i = 0; i < panel->Length(); ++i)
            if (panel->GetWidget(i)->GetRsrcID() == 0 || panel->GetWidget(i)->GetRsrcID() >= 109)
                frames.push_back(Edges(panel->GetWidget(i)->GetFrame()));
        EXPECT_THAT(frames, testing::IsSupersetOf(
                                {"8 102 537 275", "8 84 552 102", "7 275 538 290", "537 102 552 275"}));
    }
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

// The sort marks are the panel's title buttons: drawn over the right end of the sorted title, above the title
// strip for the eye and the mouse; a click on one flips its key's direction and the other mark shows.
TEST(NotesPanelListBoxTest, TheSortMarkStandsOverTheSortedTitleAndFlipsTheKeyWhenClicked) {
    host::AlertRecorder::Clear();
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, PluginID{0x81C20});
        host.UI().Panels().Show(WidgetID{0x81C21});
        IControlView* panelView = host.UI().Panels().Find(WidgetID{0x81C21});
        InterfacePtr<IPanelControlData> panel(panelView);
        InterfacePtr<ISCListBoxAttributes> attributes(panel->FindWidget(WidgetID{0x81C43}, 1));
        host::Window& window = *host.Desktop().Windows().Find(WidgetID{0x81C21});
        host::RecordingViewPort port;
        window.SetPort(&port);
        panelView->ForceRedraw(nullptr, kTrue);

        // The modified column (the fourth, 60 + 107 + 104 + 3 lines from the list's left at 8) is the one
        // key, descending: its mark is 0x81C5D (key 1 descending) over its last 9.0 and 2.0 beyond; 0x81C58
        // (key 1 ascending) is hidden.
        IControlView* descending = panel->FindWidget(WidgetID{0x81C5D}, 1);
        IControlView* ascending = panel->FindWidget(WidgetID{0x81C58}, 1);
        ASSERT_TRUE(descending && ascending);
        EXPECT_TRUE(descending->IsVisible());
        EXPECT_FALSE(ascending->IsVisible());
        EXPECT_EQ(Edges(descending->GetFrame()), "377 84 388 101");
        const PMPoint mark = window.ScreenOrigin() + PMPoint(382.0, 92.0);
        EXPECT_EQ(host::TopmostViewAt(window.Root(), mark - window.ScreenOrigin()).get(), descending);

        window.PressMouse(mark);
        window.ReleaseMouse(mark);
        panelView->ForceRedraw(nullptr, kTrue);
        std::vector<SCListBoxSortSpec> keys;
        attributes->GetSortSpecs(&keys);
        EXPECT_THAT(keys, ElementsAre(SCListBoxSortSpec{4, 1}));
        EXPECT_TRUE(ascending->IsVisible());
        EXPECT_FALSE(descending->IsVisible());
        window.SetPort(nullptr);
    }
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

} // namespace
