/*
 * Wraps a dialog's static text widget as a PCDlgControl on the text control protocol. It reaches
 * the widget's attributes through IStaticTextAttributes and ITextStyleValue on the control view,
 * looking the interface up on each call. Attributes 1, 2 and 3 map to the first, second and third
 * values, and attribute 4 maps to the style value. Both construction and Attach clear the third
 * value, so a newly wrapped widget starts with it off.
 */
#include "framework/widgets/PCStaticText.h"

#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IStaticTextAttributes.h"
#include "sdk/widgets/ITextStyleValue.h"
#include "sdk/widgets/WidgetMessages.h"

namespace {

constexpr FileTag kStaticTextTag = MakeFileTag("*STx");
constexpr uint32 kStaticTextControlKind = 1547;

} // namespace

PCStaticText::PCStaticText(WidgetID iWidgetID, IObserver* iObserverP)
    : PCDlgControl(iWidgetID, iObserverP, kTextControlProtocol) {
    SetKind(kStaticTextControlKind);
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 46)->SetThirdValue(kFalse);
}

void PCStaticText::Attach(WidgetID iWidgetID, IObserver* iObserverP) {
    // The base Attach runs first, and only then is the third value cleared on the view that
    // GetControlView gives.
    PCDlgControl::Attach(iWidgetID, iObserverP);
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 125)->SetThirdValue(kFalse);
}

bool16 PCStaticText::GetTextAttribute1() const {
    return RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 139)
        ->GetFirstValue();
}

// Attribute 4 comes from the text style value, not from the static text attributes.
int32 PCStaticText::GetTextAttribute4() const {
    return RequireViewInterface<ITextStyleValue>(GetControlView(), kStaticTextTag, 153)->GetValue();
}

int32 PCStaticText::GetTextAttribute2() const {
    return RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 167)
        ->GetSecondValue();
}

void PCStaticText::SetTextAttribute1(bool16 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 183)->SetFirstValue(iValue);
}

void PCStaticText::SetTextAttribute4(const int32& iValue) {
    RequireViewInterface<ITextStyleValue>(GetControlView(), kStaticTextTag, 200)->SetValue(iValue);
}

// The third value has a setter but no getter here. After construction or Attach it is kFalse until
// it is set.
void PCStaticText::SetTextAttribute3(bool16 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 216)->SetThirdValue(iValue);
}

void PCStaticText::SetTextAttribute2(int32 iValue) {
    RequireViewInterface<IStaticTextAttributes>(GetControlView(), kStaticTextTag, 232)
        ->SetSecondValue(iValue);
}
