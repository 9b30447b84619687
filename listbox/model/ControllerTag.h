#pragma once

#include "framework/failure/FileTag.h"

// The list box controller's reports; the row model and the row comparison are the controller's and report
// under its tag.
inline constexpr FileTag kControllerTag = MakeFileTag("*LCT");

// The line under which the controller's row operations report a missing rows view.
inline constexpr SourceLine kRowsViewLine = 653;
