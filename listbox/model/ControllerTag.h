#pragma once

#include "framework/failure/FileTag.h"

// The list box controller's reports; the row model and the row comparison are the controller's and report
// under its tag.
inline constexpr FileTag kControllerTag = MakeFileTag("*LCT");

// The line under which the controller's row operations report a missing rows view.
inline constexpr SourceLine kRowsViewLine = 653;
// The line under which the rows view invalidated whole (after a change of the columns or of every row)
// reports a missing rows view.
inline constexpr SourceLine kRowsViewRefreshLine = 610;
// The line under which the visible columns read for a whole row's cell states report missing attributes.
inline constexpr SourceLine kCellStateAttributesLine = 1514;
