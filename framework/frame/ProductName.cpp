/*
 * Built at static initialisation from kProductName and marked untranslatable.
 */
#include "framework/frame/ProductName.h"

#include "framework/text/KeyStrings.h"
#include "framework/text/ProductName.h"

const PMString ProductNameString = MakeUntranslatable(kProductName);
