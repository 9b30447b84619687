#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/DVControlView.h"

// The icon button's view: draws the icon of the button's state from the button's resource family and keeps
// the button's text and mode. Its family: the resource ID plus the state's offset (GetIconState), plus 5 in
// the dark UI.
class PCSCIconButtonControlView : public DVControlView {
public:
    // kPushButton tracks a press and clicks; the other modes open the pop-up menu named by the text at the
    // button's left-bottom corner (kPopupBelow) or, for any other value, at its right-top corner.
    static constexpr int32 kPushButton = 0;
    static constexpr int32 kPopupBelow = 1;

    explicit PCSCIconButtonControlView(IPMUnknown* iBossP) : DVControlView(iBossP) {}

    void SetRsrcID(RsrcID iRsrcID) override;
    void Draw(IViewPort* iViewPortP, HRGN iRegion) override;
    // After the host's data: the mode (32 bits), then the text in the platform form. A text read is also
    // handed to the widget's text data. A read that fails takes nothing and leaves its error pending.
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) override;
    // Tells the button's observers that it was clicked (change 1895 on protocol 1579).
    virtual void NotifyClicked();

    // The offset of the look of the button's state: 0 normal, 1 pressed, 2 disabled; under a parent of the
    // host's group class the selected looks 3, 4 (pressed) and 10 (disabled). A boss without tri-state data
    // ends the caller's operation silently.
    int32 GetIconState();
    int32 GetPopupMode() const { return mPopupMode; }
    // Known once the button was drawn under such a parent.
    bool IsInGroupClassParent() const { return mParentIsClass1614; }

private:
    bool ParentIsGroupClass() const;
    bool MouseIsPressedInside() const;

    PMString mWidgetText;
    bool mParentIsClass1614 = false;
    int32 mPopupMode = kPushButton;
};

// What an icon button broadcasts through its subject, the button's view being the sender: a press begins
// (the tracker accepted it), and a click (released inside after a press).
inline constexpr ProtocolID kIconButtonProtocol{1579};
inline constexpr ChangeID kIconButtonPressedMessage{1896};
inline constexpr ChangeID kIconButtonClickedMessage{1895};
