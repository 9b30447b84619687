/*
 * Keeps an owner's observer attached to, or detached from, a panel widget's subject for one
 * protocol. Each call checks IsAttached first, so repeating it neither attaches twice nor detaches
 * what was never attached.
 */
#include "framework/widgets/WidgetAttachment.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IControlView.h"

void AttachToWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol) {
    // The required lookup reports a null owner or a missing widget under its own report numbers.
    const IControlView* widget = FindRequiredPanelWidget(iOwnerP, iWidgetID, 50, 53);
    const InterfacePtr<IObserver> observer(iOwnerP);
    if (!observer)
        FailBug(kWidgetHelperTag, 56);
    const InterfacePtr<ISubject> subject(widget);
    if (!subject)
        FailBug(kWidgetHelperTag, 59);
    if (!subject->IsAttached(observer.get(), iProtocol, IObserver::kDefaultIID))
        subject->AttachObserver(observer.get(), iProtocol, IObserver::kDefaultIID);
}

void DetachFromWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol) {
    if (!iOwnerP)
        FailBug(kWidgetHelperTag, 77);
    // The plain lookup answers null for a missing widget, which lets detaching run after the
    // widget has gone.
    const IControlView* widget = FindPanelWidget(iOwnerP, iWidgetID);
    if (!widget)
        return;
    const InterfacePtr<IObserver> observer(iOwnerP);
    if (!observer)
        FailBug(kWidgetHelperTag, 83);
    const InterfacePtr<ISubject> subject(widget);
    if (!subject)
        FailBug(kWidgetHelperTag, 86);
    if (subject->IsAttached(observer.get(), iProtocol, IObserver::kDefaultIID))
        subject->DetachObserver(observer.get(), iProtocol, IObserver::kDefaultIID);
}
