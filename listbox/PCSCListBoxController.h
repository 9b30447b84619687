#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/ISCListBoxController.h"

// The list box's model and behaviour: rows, selection, columns, redraw and scrolling.
class PCSCListBoxController : public PlainImplementation<ISCListBoxController> {
public:
    explicit PCSCListBoxController(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
