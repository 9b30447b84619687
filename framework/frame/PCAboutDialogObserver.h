#pragma once

#include "sdk/widgets/CDialogObserver.h"

// The about dialog's observer: fills the dialog's info text when the dialog is shown.
class PCAboutDialogObserver : public CDialogObserver {
public:
    explicit PCAboutDialogObserver(IPMUnknown* iBossP) : CDialogObserver(iBossP) {}
};
