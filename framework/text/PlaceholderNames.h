#pragma once

#include "sdk/text/PMString.h"

// Each "^A" becomes the name of the session's application object, or vanishes without one. A text that
// received a name is untranslatable.
void ReplaceApplicationName(PMString& ioText);
// Each "^P" becomes the product's name (kProductName). A text that received it is untranslatable.
void ReplaceProductName(PMString& ioText);
