#include "framework/frame/ProductName.h"

namespace {

PMString MakeProductName() {
    PMString name("Quillary", PMString::kDontTranslateDuringCall);
    name.SetTranslatable(kFalse);
    return name;
}

} // namespace

const PMString ProductNameString = MakeProductName();
