/*
 * Forwards a wrapped edit widget's character limit, read-only flag, value range and numeric text
 * to interfaces looked up on the view that GetWrappedView supplies, fetching the interface again
 * on every call. The bool methods convert to the host's bool16 and back by comparing with kFalse,
 * so any nonzero host value reads as true. GetValue and SetValue move numbers through the widget's
 * text. Reading parses the text and reports whether it was a number. Writing either empties the
 * text, writes whole-number digits or hands the value to the widget's own number formatting.
 */
#include "framework/widgets/PCMetaEditAttribs.h"

#include "framework/widgets/WidgetHelpers.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEditBoxAttributes.h"
#include "sdk/widgets/IEditValueData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITextValue.h"

#include <cmath>

namespace {

constexpr FileTag kMetaEditAttribsTag = MakeFileTag("*MEA");

} // namespace

int32 PCMetaEditAttribs::GetMaxNumChars() const {
    return GetEditAttributes()->GetMaxNumChars();
}

void PCMetaEditAttribs::SetMaxNumChars(int32 iCount) {
    GetEditAttributes()->SetMaxNumChars(iCount);
}

bool PCMetaEditAttribs::GetReadOnly() const {
    return GetEditAttributes()->GetReadOnly() != kFalse;
}

void PCMetaEditAttribs::SetReadOnly(bool iReadOnly) {
    GetEditAttributes()->SetReadOnly(iReadOnly ? kTrue : kFalse);
}

PMReal PCMetaEditAttribs::GetMinimum() const {
    return GetEditValueData()->GetMinimum();
}

void PCMetaEditAttribs::SetMinimum(PMReal iMinimum) {
    GetEditValueData()->SetMinimum(iMinimum);
}

PMReal PCMetaEditAttribs::GetMaximum() const {
    return GetEditValueData()->GetMaximum();
}

void PCMetaEditAttribs::SetMaximum(PMReal iMaximum) {
    GetEditValueData()->SetMaximum(iMaximum);
}

bool PCMetaEditAttribs::IsRangeChecked() const {
    return GetEditValueData()->IsRangeChecked() != kFalse;
}

void PCMetaEditAttribs::SetRangeChecked(bool iChecked) {
    const bool16 checked = iChecked ? kTrue : kFalse;
    GetEditValueData()->SetRangeChecked(checked);
}

PCEditValue PCMetaEditAttribs::GetValue() const {
    // GetTextAsValue flags text that is no number here, and the result is valid only if the flag
    // stayed kFalse.
    bool16 invalid = kFalse;
    const PMReal value = RequireViewInterface<ITextValue>(GetWrappedView(), kMetaEditAttribsTag, 336)
                             ->GetTextAsValue(&invalid);
    return {invalid == kFalse, value};
}

void PCMetaEditAttribs::SetValue(const PCEditValue& iValue) {
    // An invalid value leaves the box empty rather than showing 0.
    if (!iValue.valid) {
        RequireViewInterface<ITextControlData>(GetWrappedView(), kMetaEditAttribsTag, 461)
            ->SetString(kNullString, kTrue, kTrue, kTrue);
    } else if (std::trunc(iValue.value) == iValue.value) {
        PMString text;
        text.AsNumber(iValue.value, 1, /*round=*/kFalse, /*trailingZeros=*/kFalse);
        // The digits are shown as they stand, not looked up as a translation key.
        text.SetTranslatable(kFalse);
        RequireViewInterface<ITextControlData>(GetWrappedView(), kMetaEditAttribsTag, 434)
            ->SetString(text, kTrue, kTrue, kTrue);
    } else {
        RequireViewInterface<ITextValue>(GetWrappedView(), kMetaEditAttribsTag, 447)
            ->SetTextFromValue(iValue.value, kTrue, kTrue);
    }
}

void PCMetaEditAttribs::ReformatValue() {
    RequireViewInterface<ITextValue>(GetWrappedView(), kMetaEditAttribsTag, 369)->ReformatText(kTrue, kTrue);
}

InterfacePtr<IEditBoxAttributes> PCMetaEditAttribs::GetEditAttributes() const {
    return RequireViewInterface<IEditBoxAttributes>(GetWrappedView(), kMetaEditAttribsTag, 385);
}

InterfacePtr<IEditValueData> PCMetaEditAttribs::GetEditValueData() const {
    return RequireViewInterface<IEditValueData>(GetWrappedView(), kMetaEditAttribsTag, 399);
}
