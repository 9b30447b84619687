/*
 * Records alerts in one process-wide recording instead of showing them, and answers each alert
 * from a queue of buttons. Record picks the answer, stores the alert and then notifies an optional
 * listener. Clear empties the alerts and the queued answers but keeps the listener.
 */
#include "runtime/errors/AlertRecorder.h"

#include <deque>
#include <utility>

namespace host {

namespace {

struct AlertRecording {
    std::vector<RecordedAlert> alerts;
    std::deque<int16> answers;
    std::function<void(const RecordedAlert&)> listener;
};

AlertRecording& TheAlertRecording() {
    static AlertRecording recorder;
    return recorder;
}

} // namespace

const std::vector<RecordedAlert>& AlertRecorder::Alerts() {
    return TheAlertRecording().alerts;
}

void AlertRecorder::QueueAnswer(int16 button) {
    TheAlertRecording().answers.push_back(button);
}

void AlertRecorder::SetListener(std::function<void(const RecordedAlert&)> listener) {
    TheAlertRecording().listener = std::move(listener);
}

void AlertRecorder::Clear() {
    AlertRecording& recorder = TheAlertRecording();
    recorder.alerts.clear();
    recorder.answers.clear();
}

int16 AlertRecorder::Record(RecordedAlert alert) {
    AlertRecording& recorder = TheAlertRecording();
    // Warnings always answer 1 and leave the queue untouched; other alerts take the oldest queued
    // answer or, when none is queued, their default button.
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
