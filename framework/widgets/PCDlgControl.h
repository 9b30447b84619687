#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/FrameBinding.h"

class IControlView;
class IObserver;
class IPanelControlData;

// Drives one widget of a dialog through a plain object: the widget found by its ID under the panel data
// of the dialog observer's boss. Not guarded: it runs inside the guard of the dialog code that calls it.
//
// The wrapper holds the dialog's panel data (so the dialog's boss stays while the wrapper lives: destroy
// the wrapper before its dialog's plug-in unloads) and finds its widget anew for each operation, never
// keeping a view that is not counted: a widget no longer under that panel answers as no widget does.
// Every operation on the view does nothing (or answers 0, false or an empty rectangle) without one.
class PCDlgControl {
public:
    // A null observer fails an argument check. An observer whose boss has no panel data finds no widget.
    PCDlgControl(WidgetID iWidgetID, IObserver* iObserverP, ProtocolID iProtocol);
    virtual ~PCDlgControl();
    PCDlgControl(const PCDlgControl&) = delete;
    PCDlgControl& operator=(const PCDlgControl&) = delete;

    // Wraps the widget of another observer's dialog; the panel data kept is that dialog's from now on.
    virtual void Attach(WidgetID iWidgetID, IObserver* iObserverP);
    // The observer attached to the widget's subject for the protocol (or for the control's own protocol,
    // when that is not 0), unless it is attached already; detaching only when attached.
    virtual void AttachObserver(ProtocolID iProtocol);
    virtual void AttachDefaultObserver();
    virtual void DetachObserver(ProtocolID iProtocol);
    virtual void DetachDefaultObserver();
    // A change of the given widget is this control's when its view has the control's widget ID.
    virtual bool HandleChange(ChangeID iChange, IPMUnknown* iWidgetP, void* iDataP);
    // For subclasses; answers false.
    virtual bool OnChange(ChangeID iChange, void* iDataP);

    virtual void SetFrame(const PMRect& iFrame);
    virtual PMRect GetFrame() const;
    virtual void Resize(PMReal iWidth, PMReal iHeight);
    virtual void MoveTo(PMReal iX, PMReal iY);
    virtual void MoveTo(const PMPoint& iLeftTop);
    virtual void MoveBy(const PMPoint& iOffset);
    virtual FrameBinding GetFrameBinding() const;
    virtual void SetFrameBinding(FrameBinding iBinding);
    virtual void Hilite();
    virtual void Unhilite();
    virtual void Show(bool16 iShow);
    virtual void Hide();
    virtual bool IsVisible() const;
    // Enables a disabled view, disables an enabled one; a view as asked already is left alone.
    virtual void Enable();
    virtual void Disable();
    virtual bool IsEnabled() const;
    virtual void SetEnable(bool16 iEnable, bool16 iInvalidate);
    virtual void Validate();
    virtual void Invalidate();

    // The text the control keeps, with its line breaks as line feeds.
    virtual PMString GetText() const { return mText; }
    virtual void SetText(const PMString& iText);
    virtual bool HasText() const { return !mText.IsEmpty(); }

    // Moves the widget to the index of the dialog's panel, or to index 1 of its parent's panel.
    virtual void PassToPanel(int32 iValue);
    virtual void PassToParentPanel();
    // The view's resource, of this plug-in.
    virtual void SetRsrcID(RsrcID iResourceID);
    virtual RsrcID GetRsrcID() const;
    virtual bool GetVisibleState() const;
    virtual PMRect GetBBox() const;
    virtual void ForceRedraw();

    virtual void SetWidgetID(WidgetID iWidgetID) { mWidgetID = iWidgetID; }
    virtual WidgetID GetWidgetID() const { return mWidgetID; }
    virtual void SetProtocol(ProtocolID iProtocol) { mProtocol = iProtocol; }
    virtual ProtocolID GetProtocol() const { return mProtocol; }
    virtual void SetKind(uint32 iKind) { mKind = iKind; }
    virtual uint32 GetKind() const { return mKind; }
    // The wrapped widget's view, not reference-counted (the dialog's panel holds it); null without one.
    virtual IControlView* GetControlView() const;
    virtual uint32 GetUserValue() const { return mUserValue; }
    virtual void SetUserValue(uint32 iValue) { mUserValue = iValue; }

    // With an observer and a subject owner: the observer attached through the owner's subject for the
    // protocol (as interface 282) unless it is, resp. detached when it is.
    virtual void AttachToSubject(IPMUnknown* iSubjectOwnerP, ProtocolID iProtocol, IObserver* iObserverP);
    virtual void DetachFromSubject(IPMUnknown* iSubjectOwnerP, ProtocolID iProtocol, IObserver* iObserverP);

private:
    uint32 mKind = 0;
    WidgetID mWidgetID;
    InterfacePtr<IPanelControlData> mPanelData;
    ProtocolID mProtocol;
    PMString mText;
    IObserver* mObserverP;
    uint32 mUserValue = 0;
};
