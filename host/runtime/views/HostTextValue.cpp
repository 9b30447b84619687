/*
 * Reads a widget's text as a number and writes numbers back as text. Both go through the text data
 * interface on the same boss, and ReformatText chains the two so that valid text is rewritten in
 * the form SetTextFromValue gives.
 */
#include "runtime/views/HostTextValue.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/ITextControlData.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace host {

namespace {

// The most decimals written when a value is turned into text.
constexpr int32 kTextValueMostDecimals = 15;

// The whole text as a finite decimal number (spaces around it allowed), or nothing.
bool ParseTextValue(const std::string& text, double& oValue) {
    // Only space characters are trimmed; an all-space or empty text is invalid.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    // "  12.5 " gives first 2 and last 5, so substr(2, 4) = "12.5".
    const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod must consume the whole trimmed text, so "12abc" is invalid; "inf" and "nan" parse but
    // are rejected as not finite.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value))
        return false;
    oValue = value;
    return true;
}

} // namespace

PMReal HostTextValue::GetTextAsValue(bool16* oInvalid) const {
    const InterfacePtr<ITextControlData> textData(this);
    double value = 0.0;
    // Missing text data counts the same as unparsable text: invalid, with a result of 0.
    const bool valid = textData && ParseTextValue(textData->GetString().GetUTF8String(), value);
    if (oInvalid)
        *oInvalid = valid ? kFalse : kTrue;
    return valid ? value : 0.0;
}

void HostTextValue::SetTextFromValue(PMReal value, bool16 invalidate, bool16 notify) {
    const InterfacePtr<ITextControlData> textData(this);
    if (!textData)
        return;
    PMString text;
    text.AsNumber(value, kTextValueMostDecimals, /*round=*/kTrue, /*trailingZeros=*/kFalse);
    text.SetTranslatable(kFalse);
    // Passes the caller's invalidate and notify flags through, so a reformat can redraw and
    // broadcast like any other text change.
    textData->SetString(text, invalidate, notify, /*immediate=*/kTrue);
}

void HostTextValue::ReformatText(bool16 invalidate, bool16 notify) {
    bool16 invalid = kFalse;
    const PMReal value = GetTextAsValue(&invalid);
    // Invalid text is left exactly as typed rather than replaced by 0.
    if (!invalid)
        SetTextFromValue(value, invalidate, notify);
}

} // namespace host
