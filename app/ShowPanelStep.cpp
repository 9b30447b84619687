/*
 * Asks the host to show a panel by ID and fails when no layout for it exists. It then prints the
 * panel's translated name and the UID the host gave it.
 */
#include "ShowPanelStep.h"

#include "DemoContext.h"

#include "runtime/base/HexID.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/text/PMString.h"

#include <stdexcept>

void ShowPanelStep::Run(DemoContext& context) {
    if (!context.host.UI().Panels().Show(mPanel))
        throw std::runtime_error("the plug-in's resources lay out no panel " + host::HexID(mPanel));
    // The name key is translated while the string is built, so the printed name is the translated
    // wording rather than the key.
    const PMString name(mNameKey, PMString::kTranslateDuringCall);
    context.out << "panel " << host::HexID(mPanel) << " \"" << name.GetUTF8String() << "\" shown (UID "
                << context.host.UI().Panels().GetUID(mPanel) << ")\n";
}
