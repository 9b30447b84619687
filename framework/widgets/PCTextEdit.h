#pragma once

#include "framework/widgets/PCDlgControl.h"
#include "framework/widgets/PCMetaEditAttribs.h"
#include "framework/widgets/PCMetaTextControlData.h"
#include "sdk/widgets/WidgetMessages.h"

// A text edit of a dialog: its text, its edit attributes and its number.
class PCTextEdit : public PCDlgControl, public PCMetaTextControlData, public PCMetaEditAttribs {
public:
    static constexpr uint32 kTextEditKind = 1640;

    PCTextEdit(WidgetID iWidgetID, IObserver* iObserverP)
        : PCDlgControl(iWidgetID, iObserverP, kTextControlProtocol) {
        SetKind(kTextEditKind);
    }

    IControlView* GetWrappedView() const override { return GetControlView(); }
};
