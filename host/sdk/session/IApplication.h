#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class IActionManager;

class IApplication : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{2};

    virtual PMString GetApplicationName() const = 0;
    // The application's action manager (its boss carries the menu manager), with a reference added.
    virtual IActionManager* QueryActionManager() const = 0;
};
