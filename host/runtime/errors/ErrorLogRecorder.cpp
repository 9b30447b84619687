/*
 * Keeps every line given to the error log in one process-wide list and hands each to an optional
 * listener as it arrives; Clear empties the list but keeps the listener.
 */
#include "runtime/errors/ErrorLogRecorder.h"

#include <utility>

namespace host {

namespace {

struct LogRecording {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> listener;
};

LogRecording& TheLogRecording() {
    static LogRecording recorder;
    return recorder;
}

} // namespace

const std::vector<std::string>& ErrorLogRecorder::Lines() {
    return TheLogRecording().lines;
}

void ErrorLogRecorder::SetListener(std::function<void(const std::string&)> listener) {
    TheLogRecording().listener = std::move(listener);
}

void ErrorLogRecorder::Clear() {
    TheLogRecording().lines.clear();
}

void ErrorLogRecorder::Record(std::string line) {
    LogRecording& recorder = TheLogRecording();
    // The line is stored before the listener runs, so a listener that reads Lines already sees it.
    recorder.lines.push_back(line);
    if (recorder.listener)
        recorder.listener(line);
}

} // namespace host
