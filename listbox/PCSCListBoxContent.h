#pragma once

#include "listbox/SCListBoxIconID.h"
#include "listbox/model/SCListBoxChildContentInfo.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMReal.h"
#include "sdk/text/PMString.h"

#include <vector>

class IControlView;
class IGraphicsContext;
class IListBoxUtils;
class ISCListBoxController;
class PMPoint;
class PMRect;
class SCListBoxIconProvider;

// What a client derives to fill a list box: the content owns the rows, and the list box only asks it how many
// there are, how two of them compare, how one is drawn and which child contents hang under it. Row numbers
// are the content's own, 0 to CountRows() - 1; the list box never hands a row of one content to another. The
// client keeps the content alive while a list box holds it.
class PCSCListBoxContent {
public:
    explicit PCSCListBoxContent(const PMString& iName);
    virtual ~PCSCListBoxContent() = default;
    PCSCListBoxContent(const PCSCListBoxContent&) = delete;
    PCSCListBoxContent& operator=(const PCSCListBoxContent&) = delete;

    // The row's height: by default the list box's scaled row height less 1.0, so that adjacent rows share
    // their border line.
    virtual PMReal& GetRowHeight(PMReal& oHeight, ISCListBoxController* iControllerP, int32 iRow);
    // Whether the text of the visible column (zero-based among the visible ones) is cut off.
    virtual bool IsColumnTextClipped(int32 iVisibleColumn);
    // Negative, zero or positive for row iRow1 before, equal to, after iRow2: each key in turn, in its
    // direction, the first non-zero answer counting. The list box breaks ties by the row numbers.
    virtual int32 Compare(int32 iRow1, int32 iRow2, const std::vector<SCListBoxSortSpec>& iSortKeys) = 0;
    virtual int32 CountRows() = 0;
    // A hook that nothing calls; answers 0.
    virtual int32 SpareHook();
    // The row flags are 0 or 1 (the selected flag 2 for a title); iEnlargedRows is the list box's option.
    virtual void DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32 iRow,
                          uint64 iColumnID, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows,
                          uint8 iStripe, ISCListBoxController* iControllerP,
                          IListBoxUtils* iListBoxUtilsP) = 0;
    // Drawn after the kit painted the row's background, before the cells.
    virtual void DrawRowBackground(IGraphicsContext* iGraphicsContextP, const PMRect& iRowRect, int32 iRow,
                                   uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, uint8 iStripe,
                                   ISCListBoxController* iControllerP);
    // Drawn above the cells, once every visible row has its cells.
    virtual void DrawRow(IGraphicsContext* iGraphicsContextP, const PMRect& iRowRect, int32 iRow,
                         uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, uint8 iStripe,
                         ISCListBoxController* iControllerP);
    // The tip text of a cell; empty unless the client says otherwise.
    virtual PMString& GetCellText(PMString& oText, int32 iRow, int32 iVisibleColumn);
    // The child content under a row for a child key; null when there is none.
    virtual PCSCListBoxContent* GetChildContent(int32 iRow, uint64 iChildKey);
    virtual PMString& GetName(PMString& oName);
    // Writes the cell's has-state flag and state (0 none, 1, 2, 3) through the pointers that are not null.
    // The default, no state, is defined here: the controller asks every cell in view after every change of
    // the rows, and a visible default lets the compiler inline it where a content keeps it.
    virtual void GetCellState(int32, uint64, ISCListBoxController*, uint16* oHasState, uint32* oState) {
        if (oHasState)
            *oHasState = 0;
        if (oState)
            *oState = 0;
    }
    // The child contents that a row offers, in the order they stand under it.
    virtual void GetChildContents(int32 iRow, ISCListBoxController* iControllerP,
                                  std::vector<SCListBoxChildContentInfo>* oChildren);
    // Called before the row is selected; the content may name another row in its place.
    virtual void AboutToSelectRow(SCListBoxContentRow* ioRow);
    // Called after the list box's rows view changed its size.
    virtual void ViewResized();
    // A gesture on a cell: mode 0 the press, 1 each move, 3 the completed end, 4 an aborted end. True at the
    // press lets the content track the gesture itself.
    virtual uint8 TrackCell(uint32 iMode, IControlView* iViewP, const PMPoint* iPointP, PMRect* ioCellRect,
                            SCListBoxContentRow* ioRow, uint64 iColumnID);
    // Draws an icon resource of this plug-in (whatever the icon's plug-in ID) aligned in the rectangle,
    // themed and scaled for the view; the provider (may be null) is asked first.
    virtual void DrawPNGIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                             const SCListBoxIconID& iIcon, uint16 iAlignment, uint16 iEnabled,
                             SCListBoxIconProvider* iProviderP);
    // DrawPNGIcon of the resource of this plug-in.
    virtual void DrawResourceIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                                  uint32 iResourceID, uint16 iAlignment, uint16 iEnabled,
                                  SCListBoxIconProvider* iProviderP);

private:
    PMString mName;
};
