/*
 * Builds the icon button's tool tip. It uses the fixed tip text when the boss has one that is not
 * empty, otherwise the provider's text for the mouse point, and otherwise an empty string.
 */
#include "framework/widgets/PCSCIconButtonTip.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/ITipTextData.h"

PMString PCSCIconButtonTip::GetTipText(const PMPoint& iMousePoint) {
    PMString text;
    if (const InterfacePtr<ITipTextData> fixed{this, ITipTextData::kDefaultIID})
        text = fixed->GetTipText();
    if (text.IsEmpty()) {
        if (const InterfacePtr<ISCTipTextProvider> provider{this, ISCTipTextProvider::kDefaultIID})
            text = provider->GetTipText(iMousePoint);
    }
    return text;
}
