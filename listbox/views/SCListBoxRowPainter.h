#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/model/SCListBoxChildContentInfo.h"
#include "listbox/model/SCListBoxColumnEdges.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/views/SCListBoxStripes.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IUIColorTable.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/WindowSystemTypes.h"

#include <vector>

class IControlView;
class IGraphicsContext;
class IGraphicsPort;
class IListBoxUtils;
class ISCListBoxAttributes;
class ISCListBoxController;

// What one paint of the rows view draws with.
struct SCListBoxPaintSetup {
    IGraphicsContext* context = nullptr;
    IGraphicsPort* port = nullptr;
    // The part of the content coordinates that the view shows.
    PMRect visible;
    // The update region in window coordinates; null when one row is drawn at once.
    HRGN region = nullptr;
    // The view that paints; null when one row is drawn at once.
    IControlView* view = nullptr;
    ISCListBoxController* controller = nullptr;
    ISCListBoxAttributes* attributes = nullptr;
    IListBoxUtils* utils = nullptr;
    SCListBoxStripes stripes;
    bool darkUI = false;
};

// Paints the rows of a list box: per row the background (stripe or selection colour), the content's hooks,
// the cells through the content's DrawCell and the disclosure triangles of its child contents; below the
// last row the widget's ordinary background. Only rows that meet the area being painted are asked for:
// the first one comes from the controller's geometry, so a paint costs the same at any place of any list.
class SCListBoxRowPainter {
public:
    explicit SCListBoxRowPainter(const SCListBoxPaintSetup& iSetup) : mSetup(iSetup) {}

    // Every row that meets the visible area and the update region, in two passes (backgrounds, hooks, cells
    // and triangles first, then the content's DrawRow hooks), and the area below the last row.
    void DrawRows();
    // One pass (0 or 1) of one row in the row rectangle; iColumnID a visible column or kWholeRowColumnID.
    void DrawRowPass(int32 iListBoxRow, const PMRect& iRowRect, uint64 iColumnID, uint32 iPass);

private:
    // What the passes of one row share.
    struct Row {
        int32 index = 0;
        SCListBoxContentRow contentRow;
        uint16 enabled = 0;
        uint16 selected = 0;
        uint16 enlarged = 0;
        uint8 stripe = 0;
        PMRGBColor cellColor;
        std::vector<SCListBoxChildContentInfo> children;
    };

    void DrawBackgroundAndCells(Row& ioRow, const PMRect& iFill, PMRect iCell, uint64 iColumnID);
    PMRGBColor BackgroundOf(const Row& iRow);
    void DrawRowCells(const Row& iRow, PMRect iCell);
    void DrawCell(const Row& iRow, const PMRect& iCell, uint64 iColumnID);
    void DrawCellTriangles(const Row& iRow, uint64 iColumnID, const PMRect& iCell);
    bool CellMeetsRegion(const PMRect& iCell) const;
    void DrawWidgetBackground(const PMRect& iRect, SourceLine iLine);
    PMRGBColor UIColor(int32 iCode);

    SCListBoxPaintSetup mSetup;
    InterfacePtr<IUIColorTable> mColors;
    // Laid anew for each row, in storage kept from row to row.
    std::vector<uint64> mColumnIDs;
    SCListBoxColumnEdges mEdges;
};
