#pragma once

#include "framework/failure/FileTag.h"

// The notes panel observer's reports.
inline constexpr FileTag kPanelObserverTag = MakeFileTag("NTPO");
