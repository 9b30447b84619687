#include "runtime/errors/AlertRecorder.h"

#include <deque>
#include <utility>

namespace host {

namespace {

struct Recorder {
    std::vector<RecordedAlert> alerts;
    std::deque<int16> answers;
    std::function<void(const RecordedAlert&)> listener;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

} // namespace

const std::vector<RecordedAlert>& AlertRecorder::Alerts() {
    return TheRecorder().alerts;
}

void AlertRecorder::QueueAnswer(int16 button) {
    TheRecorder().answers.push_back(button);
}

void AlertRecorder::SetListener(std::function<void(const RecordedAlert&)> listener) {
    TheRecorder().listener = std::move(listener);
}

void AlertRecorder::Clear() {
    Recorder& recorder = TheRecorder();
    recorder.alerts.clear();
    recorder.answers.clear();
}

int16 AlertRecorder::Record(RecordedAlert alert) {
    Recorder& recorder = TheRecorder();
    if (alert.kind == RecordedAlert::Kind::kWarning) {
        alert.answer = 1;
    } else if (recorder.answers.empty()) {
        alert.answer = alert.defaultButton;
    } else {
        alert.answer = recorder.answers.front();
        recorder.answers.pop_front();
    }
    recorder.alerts.push_back(alert);
    // The listener gets its own copy: what it does may record further alerts.
    if (recorder.listener)
        recorder.listener(alert);
    return alert.answer;
}

} // namespace host
