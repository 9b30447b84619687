#pragma once

#include "sdk/widgets/CEventHandler.h"

// A list box's event handler that can hold the key focus.
class FocusableHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 CanHaveKeyFocus() const override { return kTrue; }
};
