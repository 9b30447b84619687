#pragma once

#include "sdk/text/PMString.h"

// "^A" becomes the application's name and "^P" the product's name. Both are replaced in a template before
// its parameters go in, so that a parameter (a path, an expression) containing "^A" or "^P" is shown as
// it is.
void ReplaceNamePlaceholders(PMString& ioText);

// The key's translation with the names already in, ready for its parameters.
PMString MakeTemplateText(const char* iKey);
