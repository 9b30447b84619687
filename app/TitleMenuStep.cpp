/*
 * Drives the list box's title menu as a user would: it finds the title strip among the panel's
 * widgets, sends a right click to the strip's event handler, prints the menu the host opened, and
 * chooses entries from it. Run does this twice, first hiding a column and then showing the first
 * hidden one again. After each choice it reads the rows with PanelRowsTable. A menu that is open
 * without the wanted entry is dismissed before the step returns or throws.
 */
#include "TitleMenuStep.h"

#include "DemoContext.h"
#include "PanelPictureStep.h"
#include "PanelWidget.h"

#include "runtime/actions/MenuList.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/HostEvent.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IPanelControlData.h"

#include <stdexcept>

namespace {

// The list box's title strip class and its title menu's actions, as the plug-in's resources declare them.
constexpr ClassID kTitleStripClass{0x81C53};
constexpr ActionID kHideColumnAction{0x81C40};
constexpr ActionID kFirstShowColumnAction{0x81C43};

// Walks only the panel's direct children and compares each one's class in its database. For a
// closed panel, widgets is null, the loop never runs, and the step fails.
IControlView* TitleStrip(DemoContext& context, WidgetID panel) {
    const InterfacePtr<IPanelControlData> widgets(context.host.UI().Panels().Find(panel));
    for (int32 i = 0; widgets && i < widgets->Length(); ++i) {
        IControlView* widget = widgets->GetWidget(i);
        if (GetDataBase(widget)->GetClass(GetUID(widget)) == kTitleStripClass)
            return widget;
    }
    throw std::runtime_error("the notes panel shows no title strip");
}

// A right click in the strip 10 units right of its left edge; the title strip's event handler opens the
// title menu.
void RightClick(DemoContext& context, IControlView* strip, WidgetID panel) {
    // The click point is the panel window's screen origin plus the strip's box offset, so the
    // event carries screen coordinates.
    const PMRect box = strip->GetBBox();
    const PMPoint origin = context.host.Desktop().Windows().Find(panel)->ScreenOrigin();
    const PMPoint point = origin + PMPoint(box.Left() + 10.0, box.Top() + 5.0);
    const InterfacePtr<IEventHandler> handler(strip);
    host::HostEvent click = host::HostEvent::Mouse(IEvent::kRButtonDn, point);
    // A missing handler and a handler that declines the event both count as a failed click.
    if (!handler || !handler->RButtonDn(&click))
        throw std::runtime_error("the title strip took no right click");
}

// The open menu's lines; empty when nothing opened.
const host::OpenMenu* PrintOpenMenu(DemoContext& context) {
    const auto& open = context.host.UI().Menus().Current();
    if (!open) {
        context.out << "no menu opened\n";
        return nullptr;
    }
    context.out << "the title menu:\n";
    for (const std::string& line : open->Lines())
        context.out << "  " << line << '\n';
    // The pointer refers to the menu list's current menu. It stays meaningful only while that menu
    // is open, so Run never uses it after Choose or Dismiss without printing the menu again.
    return &*open;
}

bool IsEnabledIn(const host::OpenMenu& menu, ActionID action) {
    for (const host::ShownMenuEntry& each : menu.entries) {
        if (each.action == action && each.enabled)
            return true;
    }
    return false;
}

} // namespace

void TitleMenuStep::Run(DemoContext& context) {
    // A closed panel is reported and skipped, whereas an open panel without a strip fails the
    // step.
    if (!context.host.Desktop().Windows().Find(mWidgets.panel)) {
        context.out << "the notes panel is closed: no title to right-click\n";
        return;
    }
    IControlView* strip = TitleStrip(context, mWidgets.panel);
    host::MenuList& menus = context.host.UI().Menus();

    RightClick(context, strip, mWidgets.panel);
    const host::OpenMenu* menu = PrintOpenMenu(context);
    // When the hide entry is disabled, the step dismisses the menu and ends without the second
    // right click.
    if (!menu || !IsEnabledIn(*menu, kHideColumnAction)) {
        context.out << "the hide entry is disabled: no column was clicked, nothing hidden\n";
        menus.Dismiss();
        return;
    }
    menus.Choose(kHideColumnAction);
    context.out << "chose the hide entry; the rows now:\n";
    PanelRowsTable::Read(context, mWidgets).Print(context.out);
    // The picture is painted between the two choices, while the column is hidden.
    if (!mPicture.empty())
        PanelPictureStep(mWidgets.panel, mPicture).Run(context);

    // The second click lands on the same point; after the hide, the menu it opens must enable the
    // first show entry.
    RightClick(context, strip, mWidgets.panel);
    menu = PrintOpenMenu(context);
    // The menu is dismissed before throwing, so the failure leaves no menu open.
    if (!menu || !IsEnabledIn(*menu, kFirstShowColumnAction)) {
        menus.Dismiss();
        throw std::runtime_error("the title menu offers no column to show again");
    }
    menus.Choose(kFirstShowColumnAction);
    context.out << "chose the first show entry; the rows now:\n";
    PanelRowsTable::Read(context, mWidgets).Print(context.out);
}
