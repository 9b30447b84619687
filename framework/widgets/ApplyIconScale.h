#pragma once

#include "sdk/base/PMTypes.h"

class IControlView;
class PMMatrix;

// Scales the matrix so that the icon resource the host draws for the view's scale appears at its 1x
// size. Without a view, or without the host's icon scaling utility, the matrix stays as it is.
void ApplyIconScale(const IControlView* iViewP, uint32 iResourceID, PMMatrix& ioMatrix);
