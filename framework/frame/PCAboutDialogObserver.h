#pragma once

#include "sdk/text/PMString.h"
#include "sdk/widgets/CDialogObserver.h"

// The about dialog's observer: fills the dialog's info text when the dialog is shown.
class PCAboutDialogObserver : public CDialogObserver {
public:
    // The dialog's text field and its button, whose changes the base hears.
    static constexpr WidgetID kInfoTextWidgetID{0x81C31};
    static constexpr WidgetID kButtonWidgetID{1538};

    explicit PCAboutDialogObserver(IPMUnknown* iBossP) : CDialogObserver(iBossP) {}
    ~PCAboutDialogObserver() override = default;

    // Fills the info text (a failure while it is built shows in the text itself, so the dialog still
    // opens) and listens to the button.
    void AutoAttach() override;
    void AutoDetach() override;

    // Appends a line break and the plug-in's name, version and rights notice; the text is untranslatable.
    virtual void BuildInfoText(PMString& ioText);
};

// Opens the plug-in's about dialog (view resource 34600).
void OpenAboutDialog();
