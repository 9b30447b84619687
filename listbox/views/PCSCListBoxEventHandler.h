#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/model/ListBoxColumnID.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/CEventHandler.h"

// The list box's keyboard and mouse entry, for the rows area (whose boss carries the list box's attributes
// and controller) and for the title strip (which reaches them through its panorama's link). A left press
// hands the gesture to a new tracker; a right press selects the row under the mouse and opens the root
// content's menu, or in the title strip remembers the column under the mouse and opens the title context
// menu; the wheel scrolls the rows; Escape gives up the key focus and the arrows move the selection.
class PCSCListBoxEventHandler : public CEventHandler {
public:
    explicit PCSCListBoxEventHandler(IPMUnknown* iBossP) : CEventHandler(iBossP) {}

    bool16 LButtonDn(IEvent* iEventP) override;
    bool16 RButtonDn(IEvent* iEventP) override;
    bool16 MouseWheel(IEvent* iEventP) override;
    bool16 KeyDown(IEvent* iEventP) override;
    bool16 CanHaveKeyFocus() const override;
    // Two further answers of whether the handler can have the key focus, each with a guard of its own.
    virtual bool16 AcceptsKeyFocus() const;
    virtual bool16 WantsKeyFocus() const;

    // The column under the last right click in the title strip (kInvalidColumnID when it hit none, and
    // before the first), and its title: what the title context menu offers.
    uint64 GetClickedColumnID() const { return mClickedColumnID; }
    const PMString& GetClickedColumnTitle() const { return mClickedColumnTitle; }

private:
    // The rows area is the list-box widget itself, whose boss carries the attributes.
    bool IsRowsArea() const;
    bool16 AnswerCanHaveKeyFocus(SourceLine iGuardLine) const;
    void MoveSelectionByArrowKey(IEvent* iEventP);
    int32 FindRowUnderMouse(IEvent* iEventP);
    bool16 RowsAreaRightClick(IEvent* iEventP);
    bool16 TitleStripRightClick(IEvent* iEventP);
    bool16 HandleEscape();

    uint64 mClickedColumnID = kInvalidColumnID;
    PMString mClickedColumnTitle;
    const ClassID mTrackerClassID{0x81C54};
};
