#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 262 of the application object: views tell the application that their geometry changed
// (moved, resized, scrolled), first that it changed and then that the application may update what
// depends on it.
class IViewGeometryNotifier : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{262};

    virtual void ViewGeometryChanged() = 0;
    virtual void UpdateViewGeometry() = 0;
};
