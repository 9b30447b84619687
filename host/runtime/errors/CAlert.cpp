/*
 * Turns the SDK's alert calls into records for AlertRecorder, translating the text and every
 * button label to UTF-8 first; the recorder picks the answer, which ModalAlert returns to its
 * caller.
 */
#include "sdk/errors/CAlert.h"

#include "runtime/errors/AlertRecorder.h"

#include <initializer_list>
#include <utility>

namespace {

// Alerts show texts, never keys.
std::string Shown(const PMString& text) {
    PMString translated = text;
    translated.Translate();
    return translated.GetUTF8String();
}

constexpr int16 kWarningIconID = 2;

} // namespace

int16 CAlert::ModalAlert(const PMString& text, const PMString& button1, const PMString& button2,
                         const PMString& button3, const PMString& button4, int16 defaultButton,
                         int16 iconID) {
    // The answer starts at 0 and Record fills in the button it chooses.
    host::RecordedAlert alert{host::RecordedAlert::Kind::kModal, Shown(text), {}, defaultButton, iconID, 0};
    for (const PMString* button : {&button1, &button2, &button3, &button4}) {
        // Empty labels are skipped, so labels "OK", "", "Cancel", "" record two buttons.
        if (!button->IsEmpty())
            alert.buttons.push_back(Shown(*button));
    }
    return host::AlertRecorder::Record(std::move(alert));
}

void CAlert::WarningAlert(const PMString& text) {
    host::AlertRecorder::Record(
        {host::RecordedAlert::Kind::kWarning, Shown(text), {"OK"}, 1, kWarningIconID, 0});
}
