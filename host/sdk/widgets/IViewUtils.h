#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"

class IControlView;
class IDocument;

// Utility 118846: the host's view utilities.
class IViewUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{118846};

    // The document of the front window, not reference-counted; null when no document is open.
    virtual IDocument* GetFrontDocument() const = 0;
    // The screen point (an event's) in the view's content coordinates; a view in no open window lies with
    // its window's (0, 0) at the screen's.
    virtual PMPoint ScreenToContent(const PMPoint& screenPoint, const IControlView* view) const = 0;
};
