#pragma once

#include "sdk/text/PMString.h"

// The module's name as the host's error log shows it; never translated.
extern const PMString ProductNameString;
