#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1537: the view of a widget, which draws it and stores its widget data.
class IControlView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1537};
};
