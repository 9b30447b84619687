#include "framework/frame/PPlugIn.h"

PPlugIn ThePlugIn;
