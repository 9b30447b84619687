#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/CTracker.h"

#include <vector>

class ISCListBoxAttributes;
class ISCListBoxController;
class IDragDropSource;
class ISession;
class PCSCListBoxPanorama;
class SCListBoxHeaderViewServices;

// Turns one left-button gesture on a list box into selection, sorting, column moves and resizes. On the rows
// view a press selects (one row, toggled rows, a range from the anchor, a range dragged over), toggles a
// child content at its triangle, hands the cell to the content when it wants it or starts a row drag; on the
// title strip a click sorts, a drag of a title moves its column and a drag of its right edge resizes it.
class PCSCListBoxTracker : public CTracker {
public:
    explicit PCSCListBoxTracker(IPMUnknown* iBossP) : CTracker(iBossP) {}

    void ContinueTracking(const PMPoint& iPoint, bool16 iMoved) override;
    bool16 EndTracking(IEvent* iEventP) override;
    void AbortTracking(IEvent* iEventP) override;
    PMPoint AutoScroll(const PMPoint& iDelta, const PMPoint& iPoint) override;

protected:
    bool16 DoBeginTracking(IEvent* iEventP) override;

private:
    enum class State {
        kIdle,
        kRowSelect,
        kRowDragged,
        kTrianglePress,
        kTitlePress,
        kColumnMove,
        kColumnResize
    };
    enum class Completion { kAborted, kCompleted };
    // A triangle is followed at the press and on moves (redrawn when the pointer crosses it) and checked
    // once more at the end (redrawn in any case).
    enum class TriangleCheck { kFinal, kContinuing };
    // The header view's panorama and the list box reached through its link.
    struct TitleStrip {
        SCListBoxHeaderViewServices* header = nullptr;
        PCSCListBoxPanorama* linkedPanorama = nullptr;
    };
    // What a drag of rows needs; a missing part is a bug.
    struct RowDragParts {
        InterfacePtr<ISCListBoxController> controller;
        ISession* sessionP = nullptr;
        InterfacePtr<IDragDropSource> source;
    };

    static constexpr FileTag kTrackerTag = MakeFileTag("*LTR");

    static PMReal RoundToWhole(PMReal iValue);
    void FinishTracking(Completion iCompletion);

    // The rows view (PCSCListBoxTrackerRows.cpp): selection, triangles, the content's own cells, row drags.
    void BeginRowPress(IEvent* iEventP);
    void ContinueRowGesture(const PMPoint& iPoint);
    // Leaves what the host scrolled in ioAnswer before it selects on: a failure of the selection keeps it.
    void AutoScrollRows(const PMPoint& iDelta, const PMPoint& iPoint, PMPoint& ioAnswer);
    void FinishRowGesture(Completion iCompletion);
    void FinishTrianglePress();
    void SelectToRow(int32 iRow);
    int32 RowAtPoint(const PMPoint& iPoint);
    uint8 TrackContentCell(uint32 iMode, const PMPoint& iPoint);
    uint8 TrackExpandTriangle(const PMPoint& iPoint, TriangleCheck iCheck);
    // Tells the client when the selection differs from the one at the press.
    void BroadcastIfSelectionChanged(ISCListBoxController* iControllerP);
    // A drag of rows, in steps: whether the press becomes one (the row at the press, else -1), the parts it
    // needs, whether the content would select another row than the pressed one, and the drag itself.
    void BeginRowDrag(IEvent* iEventP);
    int32 RowThatPressDrags(IEvent* iEventP);
    RowDragParts RequireRowDragParts() const;
    static bool ContentSelectsAnotherRow(const SCListBoxContentRow& iPressed);
    void DragRows(const RowDragParts& iParts, IEvent* iEventP);
    void DragPressedRowAlone(const RowDragParts& iParts, SCListBoxContentRow iPressed, IEvent* iEventP);
    void RunDragDrop(const RowDragParts& iParts, IEvent* iEventP);
    bool IsRowsView() const;
    // The interfaces of the tracked view's boss; null on the title strip. The caller reports a missing one.
    InterfacePtr<ISCListBoxController> RowsController() const;
    InterfacePtr<ISCListBoxAttributes> RowsAttributes() const;

    // The title strip (PCSCListBoxTrackerTitles.cpp): sorting, column moves and resizes.
    void BeginTitlePress();
    void ContinueTitleGesture(const PMPoint& iPoint);
    PMPoint AutoScrollTitles(const PMPoint& iDelta);
    void FinishTitleGesture(State iState, Completion iCompletion);
    void FinishTitlePress(Completion iCompletion);
    void MoveColumnToPoint(const PMPoint& iPoint);
    void SetPressedColumnWidth(PMReal iWidth);
    // The title strip's panorama and header services are required (FailBug at the line); its link may be
    // missing. The linked list box's interfaces are required the same way.
    TitleStrip RequireTitleStrip(SourceLine iLine) const;
    InterfacePtr<ISCListBoxAttributes> LinkedAttributes(const TitleStrip& iStrip, SourceLine iLine) const;
    InterfacePtr<ISCListBoxController> LinkedController(const TitleStrip& iStrip, SourceLine iLine) const;
    void MarkPressedTitle(uint64 iColumnID);
    PMRect TitleRectOf(uint64 iColumnID);

    // The gesture: its state, the press and the last point, the modifiers, the column pressed (a title, or
    // a triangle's child key) and whether the pointer is inside what was pressed.
    State mState = State::kIdle;
    PMPoint mPressPoint;
    PMPoint mLastPoint;
    uint8 mExtend = 0;
    uint8 mToggle = 0;
    uint8 mDoubleClick = 0;
    uint64 mPressedColumn = kInvalidColumnID;
    uint8 mPointerInside = 0;

    // The rows.
    int32 mPressedRow = -1;
    int32 mAnchorRow = -1;
    uint8 mPressOnSelected = 0;
    std::vector<int32> mStartSelection;
    uint8 mContentTracks = 0;
    // The point of the last auto-scroll step of a row drag. The tracker's own: one list box's drag never
    // sees another's.
    PMPoint mAutoScrollPoint;

    // The titles: the pressed title (with the resize band) and the width at the press.
    PMRect mPressedRect;
    PMReal mStartWidth = 0.0;
};
