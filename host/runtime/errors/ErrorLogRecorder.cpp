#include "runtime/errors/ErrorLogRecorder.h"

#include <utility>

namespace host {

namespace {

struct Recorder {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> listener;
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

} // namespace

const std::vector<std::string>& ErrorLogRecorder::Lines() {
    return TheRecorder().lines;
}

void ErrorLogRecorder::SetListener(std::function<void(const std::string&)> listener) {
    TheRecorder().listener = std::move(listener);
}

void ErrorLogRecorder::Clear() {
    TheRecorder().lines.clear();
}

void ErrorLogRecorder::Record(std::string line) {
    Recorder& recorder = TheRecorder();
    recorder.lines.push_back(line);
    if (recorder.listener)
        recorder.listener(line);
}

} // namespace host
