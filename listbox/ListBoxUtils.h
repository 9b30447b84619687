#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/IListBoxUtils.h"

// The list box kit's drawing service.
class ListBoxUtils : public PlainImplementation<IListBoxUtils> {
public:
    explicit ListBoxUtils(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
