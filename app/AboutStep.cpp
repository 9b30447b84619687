/*
 * Drives the host's user interface as a user would to show the plug-in's About dialog. It opens
 * the Help menu and prints its lines, then chooses the About action. It finds the dialog that
 * choice opened by its index in the dialog records, prints the dialog's info text and presses its
 * OK button. Any missing piece throws and ends the run.
 */
#include "AboutStep.h"

#include "DemoContext.h"

#include "runtime/actions/MenuList.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

#include <stdexcept>

namespace {

constexpr const char* kHelpMenu = "Main:Help";
constexpr ActionID kAboutAction{0x81C21};
constexpr WidgetID kInfoText{0x81C31};
constexpr WidgetID kOKButton{1538};

} // namespace

void AboutStep::Run(DemoContext& context) {
    host::UserInterface& ui = context.host.UI();
    const host::OpenMenu& menu = ui.Menus().Open(kHelpMenu, nullptr, PMPoint());
    context.out << "the Help menu:\n";
    for (const std::string& line : menu.Lines())
        context.out << "  " << line << '\n';
    // The count of dialog records before the choice is also the index of the record the choice
    // should add, so the checks below look up the new dialog by it.
    const std::size_t before = ui.Dialogs().Records().size();
    if (!ui.Menus().Choose(kAboutAction))
        throw std::runtime_error("the Help menu has no About entry to choose");
    if (ui.Dialogs().Records().size() != before + 1 || !ui.Dialogs().DialogOf(before))
        throw std::runtime_error("choosing About opened no dialog");
    IDialog* dialog = ui.Dialogs().DialogOf(before);
    const InterfacePtr<IPanelControlData> widgets(dialog);
    // The info text is searched for only when the dialog has panel control data; otherwise the
    // null pointer makes the check below throw.
    const InterfacePtr<ITextControlData> text(widgets ? widgets->FindWidget(kInfoText, 9999) : nullptr);
    if (!text)
        throw std::runtime_error("the about dialog shows no info text");
    context.out << "the about dialog says:\n" << text->GetString().GetUTF8String() << '\n';
    const InterfacePtr<ITriStateControlData> ok(widgets->FindWidget(kOKButton, 9999));
    if (!ok)
        throw std::runtime_error("the about dialog has no OK button");
    context.out << "pressed OK\n";
    ok->SetState(ITriStateControlData::kSelected);
    // A dialog still found at that index means OK did not close it. It is closed here before the
    // throw, so the failure leaves no about dialog open.
    if (ui.Dialogs().DialogOf(before)) {
        ui.Dialogs().DialogOf(before)->Close();
        throw std::runtime_error("pressing OK left the about dialog open");
    }
    context.out << "the about dialog closed\n";
}
