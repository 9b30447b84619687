#pragma once

#include "sdk/base/PMTypes.h"

class IGraphicsContext;
class PMRect;

// A client's own drawing of some icons, asked before the kit draws an icon resource of a cell.
class SCListBoxIconProvider {
public:
    virtual ~SCListBoxIconProvider() = default;

    virtual bool DrawsIcon(uint32 iResourceID) = 0;
    virtual void DrawIcon(IGraphicsContext* iGraphicsContextP, uint32 iResourceID, const PMRect& iRect,
                          uint16 iAlignment, bool iEnabled) = 0;
};
