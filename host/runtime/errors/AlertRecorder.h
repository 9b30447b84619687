#pragma once

#include "sdk/base/PMTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

struct RecordedAlert {
    enum class Kind { kModal, kWarning };
    Kind kind;
    std::string text;                 // translated, UTF-8
    std::vector<std::string> buttons; // translated, UTF-8, without the empty ones
    int16 defaultButton;
    int16 iconID;
    int16 answer; // the 1-based button chosen (1 for a warning)
};

// Every alert the host shows, and the answers the user will give.
class AlertRecorder {
public:
    static const std::vector<RecordedAlert>& Alerts();
    // The next modal alert answers this 1-based button; without a queued answer it answers its default.
    static void QueueAnswer(int16 button);
    // Called as each alert is shown (the demo program prints them).
    static void SetListener(std::function<void(const RecordedAlert&)> listener);
    // Clears the alerts and the queued answers; the listener stays.
    static void Clear();

    // Records an alert as it is shown and answers it: a modal alert with the next queued answer or its
    // default button, a warning with 1.
    static int16 Record(RecordedAlert alert);
};

} // namespace host
