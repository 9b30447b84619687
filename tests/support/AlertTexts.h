#pragma once

#include "runtime/errors/AlertRecorder.h"

#include <string>
#include <vector>

// The texts of the alerts shown so far, oldest first.
inline std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const host::RecordedAlert& alert : host::AlertRecorder::Alerts())
        texts.push_back(alert.text);
    return texts;
}
