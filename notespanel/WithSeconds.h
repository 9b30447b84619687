#pragma once

#include "sdk/time/IDTime.h"

// The same minute with the seconds set (0 to 59) and the fraction dropped; an unset time stays unset.
IDTime WithSeconds(const IDTime& iTime, int32 iSeconds);
