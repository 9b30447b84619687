#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/text/PMString.h"

// Modal alerts. Texts that are still keys are translated before they are shown.
class HOST_API CAlert {
public:
    // Shows the text with up to four buttons (an empty text leaves a button out) and answers the 1-based
    // index of the button the user chose.
    static int16 ModalAlert(const PMString& text, const PMString& button1, const PMString& button2,
                            const PMString& button3, const PMString& button4, int16 defaultButton,
                            int16 iconID);
    static void WarningAlert(const PMString& text);
};
