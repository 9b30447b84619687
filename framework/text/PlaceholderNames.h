#pragma once

#include "sdk/text/PMString.h"

// The product's name, as "^P" in a text shows it.
inline constexpr const char* kProductName = "Quillary";
// The module's name as the host's error log shows it; never translated.
extern const PMString ProductNameString;

// Each "^A" becomes the name of the session's application object, or vanishes without one. A text that
// received a name is untranslatable.
void ReplaceApplicationName(PMString& ioText);
// Each "^P" becomes the product's name (kProductName). A text that received it is untranslatable.
void ReplaceProductName(PMString& ioText);

// "^A" becomes the application's name and "^P" the product's name. Both are replaced in a template before
// its parameters go in, so that a parameter (a path, an expression) containing "^A" or "^P" is shown as
// it is.
void ReplaceNamePlaceholders(PMString& ioText);

// The key's translation with the names already in, ready for its parameters.
PMString MakeTemplateText(const char* iKey);
