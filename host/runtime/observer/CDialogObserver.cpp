#include "sdk/widgets/CDialogObserver.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/WidgetMessages.h"

void CDialogObserver::Update(ChangeID change, ISubject* subject, ProtocolID protocol, IPMUnknown*) {
    if (protocol != kTriStateControlProtocol || change != kTrueStateMessage)
        return;
    const InterfacePtr<IControlView> button(subject);
    if (!button || button->GetWidgetID() != kOKButtonWidgetID)
        return;
    // The subject keeps itself and the broadcast keeps this observer's boss while the dialog lets its
    // widgets go.
    if (const InterfacePtr<IDialog> dialog{this})
        dialog->Close();
}
