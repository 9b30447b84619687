#pragma once

#include "sdk/base/PMTypes.h"

class IGraphicsContext;
class PMRect;

// A client's own drawing of some icons, which a content's icon painters offer each icon first.
class ListBoxIconProvider {
public:
    virtual ~ListBoxIconProvider() = default;

    // Whether the provider draws the icon itself.
    virtual bool DrawsIcon(uint32 iResourceID) = 0;
    virtual void DrawIcon(IGraphicsContext* iGraphicsContextP, uint32 iResourceID, const PMRect& iRect,
                          uint16 iAlignment, bool iEnabled) = 0;

protected:
    ListBoxIconProvider() = default;
    ListBoxIconProvider(const ListBoxIconProvider&) = default;
    ListBoxIconProvider& operator=(const ListBoxIconProvider&) = default;
};
