#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/model/ListBoxColumnID.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/widgets/CTracker.h"

#include <vector>

class ISCListBoxAttributes;
class ISCListBoxController;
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

    uint8 TrackContentCell(uint32 iMode, const PMPoint& iPoint);
    void MoveColumnToPoint(const PMPoint& iPoint);
    void BeginRowPress(IEvent* iEventP);
    void BeginTitlePress();
    void SelectToRow(int32 iRow);
    int32 RowAtPoint(const PMPoint& iPoint);
    void BeginRowDrag(IEvent* iEventP);
    uint8 TrackExpandTriangle(const PMPoint& iPoint, TriangleCheck iCheck);
    bool IsRowsView() const;
    void SetPressedColumnWidth(PMReal iWidth);
    void FinishTracking(Completion iCompletion);
    void FinishRowGesture(Completion iCompletion);
    void FinishTitlePress(Completion iCompletion);
    // Tells the client when the selection differs from the one at the press.
    void BroadcastIfSelectionChanged(ISCListBoxController* iControllerP);

    // The interfaces of the tracked view's boss; null on the title strip. The caller reports a missing one.
    InterfacePtr<ISCListBoxController> RowsController() const;
    InterfacePtr<ISCListBoxAttributes> RowsAttributes() const;
    // The title strip's panorama and header services are required (FailBug at the line); its link may be
    // missing. The linked list box's interfaces are required the same way.
    TitleStrip RequireTitleStrip(SourceLine iLine) const;
    InterfacePtr<ISCListBoxAttributes> LinkedAttributes(const TitleStrip& iStrip, SourceLine iLine) const;
    InterfacePtr<ISCListBoxController> LinkedController(const TitleStrip& iStrip, SourceLine iLine) const;
    void MarkPressedTitle(uint64 iColumnID);
    PMRect TitleRectOf(uint64 iColumnID);

    int32 mAnchorRow = -1;
    uint8 mToggle = 0;
    uint64 mPressedColumn = kInvalidColumnID;
    uint8 mDoubleClick = 0;
    PMPoint mLastPoint;
    uint8 mPointerInside = 0;
    std::vector<int32> mStartSelection;
    uint8 mExtend = 0;
    uint8 mPressOnSelected = 0;
    int32 mPressedRow = -1;
    PMPoint mPressPoint;
    PMReal mStartWidth = 0.0;
    PMRect mPressedRect;
    State mState = State::kIdle;
    uint8 mContentTracks = 0;
    // The point of the last auto-scroll step of a row drag. The tracker's own: one list box's drag never
    // sees another's.
    PMPoint mAutoScrollPoint;
};
