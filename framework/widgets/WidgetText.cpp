/*
 * Sets a widget's text only when the text it shows differs, comparing both sides in translated
 * form. The panel helper finds the panel's widget by owner and ID and hands its view to the view
 * helper.
 */
#include "framework/widgets/WidgetText.h"

#include "framework/failure/BugAlert.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITextControlData.h"

void SetViewTextIfChanged(const IControlView* iViewP, const PMString& iText) {
    if (!iViewP)
        FailBug(kWidgetHelperTag, 599);
    const InterfacePtr<ITextControlData> textData(iViewP);
    if (!textData)
        FailBug(kWidgetHelperTag, 603);
    PMString current = textData->GetString();
    current.Translate();
    PMString wanted = iText;
    // Only a translatable key that has not been translated yet is translated; any other text is
    // compared and set as given.
    if (wanted.IsTranslatable() && !wanted.HasTranslated())
        wanted.Translate();
    // The text is set only on a difference, so passing the same text again leaves the observers
    // untold.
    if (!(wanted == current))
        textData->SetString(wanted, kTrue, kTrue, kTrue);
}

void SetWidgetText(const IPMUnknown* iOwnerP, WidgetID iWidgetID, const PMString& iText) {
    SetViewTextIfChanged(FindRequiredPanelWidget(iOwnerP, iWidgetID, 636, 639), iText);
}
