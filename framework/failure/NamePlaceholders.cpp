/*
 * Fills the application and product names into a text, and builds a translated template with them
 * already in.
 */
#include "framework/failure/NamePlaceholders.h"

#include "framework/text/KeyStrings.h"
#include "framework/text/PlaceholderNames.h"

void ReplaceNamePlaceholders(PMString& ioText) {
    ReplaceApplicationName(ioText);
    ReplaceProductName(ioText);
}

PMString MakeTemplateText(const char* iKey) {
    PMString text = MakeTranslated(iKey);
    ReplaceNamePlaceholders(text);
    return text;
}
