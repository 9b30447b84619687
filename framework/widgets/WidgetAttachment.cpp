// The bare numbers that go with '*UIW' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/WidgetAttachment.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/FindPanelWidget.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IControlView.h"

void AttachToWidget(const IPMUnknown* iOwnerP, WidgetID iWidgetID, ProtocolID iProtocol) {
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
