#pragma once

#include "sdk/base/PMTypes.h"

class IControlView;

// A picture resource has its variants at fixed offsets from its own ID: the dark UI's PNG at +5 and the
// view scales' at +12000 (1.5), +6000 (2.0), +24000 (2.5) and +18000 (3.0).

// The dark variant in a dark UI, else the ID itself.
uint32 SelectThemedIconID(uint32 iResourceID);
// The variant for the view's scale factor, and the scale its pictures are made for (1.0 for the ID
// itself). Without a view the ID itself, and the scale is left as it is.
uint32 SelectScaledIconID(uint32 iResourceID, const IControlView* iViewP, float& oResourceScale);
