/*
 * Reads and writes the text a wrapped dialog widget shows, through the ITextControlData on the
 * view from GetWrappedView, and prepares text before it is shown.
 */
#include "framework/widgets/PCMetaTextControlData.h"

#include "framework/text/TextConversions.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITextControlData.h"

namespace {

constexpr FileTag kMetaTextControlDataTag = MakeFileTag("*MTC");

} // namespace

PMString PCMetaTextControlData::GetDisplayedText() const {
    return RequireViewInterface<ITextControlData>(GetWrappedView(), kMetaTextControlDataTag, 33)->GetString();
}

void PCMetaTextControlData::SetDisplayedText(const PMString& iText, bool16 iNotify) {
    const InterfacePtr<ITextControlData> textData =
        RequireViewInterface<ITextControlData>(GetWrappedView(), kMetaTextControlDataTag, 48);
    // The copy is changed by translation and by the line-feed replacement, leaving the caller's
    // string untouched.
    PMString text = iText;
    if (text.IsTranslatable() && !text.HasTranslated())
        text.Translate();
    text.SetUTF8String(ReplaceAllUTF8(text.GetUTF8String(), 0, "&{nl}", "\n"));
    textData->SetString(text, kTrue, iNotify, kTrue);
}
