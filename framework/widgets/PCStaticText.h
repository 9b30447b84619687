#pragma once

#include "framework/widgets/PCDlgControl.h"
#include "framework/widgets/PCMetaTextControlData.h"

// A static text of a dialog: its text and its text attributes (1615, 1653). Its widget must carry the
// static-text attributes; the third of them is kept off.
class PCStaticText : public PCDlgControl, public PCMetaTextControlData {
public:
    PCStaticText(WidgetID iWidgetID, IObserver* iObserverP);
    ~PCStaticText() override = default;

    void Attach(WidgetID iWidgetID, IObserver* iObserverP) override;

    virtual bool16 GetTextAttribute1() const;
    virtual int32 GetTextAttribute4() const;
    virtual int32 GetTextAttribute2() const;
    virtual void SetTextAttribute1(bool16 iValue);
    virtual void SetTextAttribute4(const int32& iValue);
    virtual void SetTextAttribute3(bool16 iValue);
    virtual void SetTextAttribute2(int32 iValue);

    IControlView* GetWrappedView() const override { return GetControlView(); }
};
