#pragma once

#include "framework/frame/PCPlugIn.h"

// The program's plug-in object.
class PPlugIn : public PCPlugIn {};

// The one plug-in object of the module, built during static initialisation.
extern PPlugIn ThePlugIn;
