#pragma once

#include "framework/failure/FileTag.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/model/SCListBoxColumnEdges.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/PMRect.h"

class IControlView;
class ISCListBoxAttributes;
class ISCListBoxController;

// Where the rows view's rows and cells lie, in its content coordinates. Row tops come from the controller
// alone, so that the views, the panorama and the hit tests share one computation.

// The unit under which the rows view reports.
inline constexpr FileTag kContentViewFileTag = MakeFileTag("*LCV");

// A scroll bar beside the rows or below them is this wide.
inline constexpr PMReal kScrollBarWidth = 15.0;

// The background of a whole row, and so what invalidating one covers, reaches this far right, whatever the
// columns' width.
inline constexpr PMReal kWholeRowRight = 30000.0;

// The part of the content coordinates that the view shows: its frame at (0, 0) moved by the scroll offset.
// A view without a panorama ends the operation silently.
PMRect VisibleContentArea(const IControlView* iViewP);

// An event's screen point in the view's content coordinates, through the host's view utilities (118846);
// the point as it is when the host offers none.
PMPoint ScreenToViewContent(const PMPoint& iScreenPoint, const IControlView* iViewP);

// The row under the content y once y is held inside the visible area (above its top: the top; at or past
// its bottom: its last unit); -1 when no row lies there. The mouse's row for the tracker and the event
// handler.
int32 RowAtClampedY(ISCListBoxController* iControllerP, const PMRect& iVisible, PMReal iY);

// The top of a shown row; a null controller or a row that is not shown fails an argument check.
PMReal ShownRowTop(ISCListBoxController* iControllerP, int32 iListBoxRow);

// The visible columns with their scaled widths, laid from the row's left edge.
SCListBoxColumnEdges VisibleColumnEdges(ISCListBoxAttributes* iAttributesP, PMReal iRowLeft = 0.0);
// The same laid into storage the caller keeps: the row painter lays them for every row it paints.
void LayVisibleColumnEdges(ISCListBoxAttributes* iAttributesP, PMReal iRowLeft,
                           std::vector<uint64>& ioColumnIDs, SCListBoxColumnEdges& ioEdges);

// Narrows a row rectangle to the cell span of the visible column, the columns laid from the rectangle's own
// left edge. The rectangle is rounded in every case; for a column that is not visible it holds the last
// visible column's span (unchanged without visible columns) and the answer is false.
bool ClipToColumn(uint64 iColumnID, ISCListBoxAttributes* iAttributesP, PMRect* ioRect);
