#include "framework/widgets/PCStaticText.h"

#include "framework/widgets/RequireViewInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IStaticTextAttributes.h"
#include "sdk/widgets/ITextStyleValue.h"
#include "sdk/widgets/WidgetMessages.h"

namespace {

constexpr FileTag kFileTag = MakeFileTag("*STx");
constexpr uint32 kStaticTextKind = 1547;

} // namespace

PCStaticText::PCStaticText(WidgetID iWidgetID, IObserver* iObserverP)
    : PCDlgControl(iWidgetID, iObserverP, kTextControlProtocol) {
    SetKind(kStaticTextKind);
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 46)->SetThirdValue(kFalse);
}

void PCStaticText::Attach(WidgetID iWidgetID, IObserver* iObserverP) {
    PCDlgControl::Attach(iWidgetID, iObserverP);
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 125)->SetThirdValue(kFalse);
}

bool16 PCStaticText::GetTextAttribute1() const {
    return RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 139)->GetFirstValue();
}

int32 PCStaticText::GetTextAttribute4() const {
    return RequireViewInterface<ITextStyleValue>(GetControlView(), kFileTag, 153)->GetValue();
}

int32 PCStaticText::GetTextAttribute2() const {
    return RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 167)->GetSecondValue();
}

void PCStaticText::SetTextAttribute1(bool16 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 183)->SetFirstValue(iValue);
}

void PCStaticText::SetTextAttribute4(const int32& iValue) {
    RequireViewInterface<ITextStyleValue>(GetControlView(), kFileTag, 200)->SetValue(iValue);
}

void PCStaticText::SetTextAttribute3(bool16 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 216)->SetThirdValue(iValue);
}

void PCStaticText::SetTextAttribute2(int32 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kFileTag, 232)->SetSecondValue(iValue);
}
